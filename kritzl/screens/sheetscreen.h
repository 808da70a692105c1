// The sheet screen that the editor, the block and the tab screen share: the
// key menu above the sheet window, the status row's fields, the key loop of
// the feature screens, and the editor's key menu that a feature screen
// gives back when it ends.
#pragma once
#include <span>
#include <vector>

#include "keys.h"
#include "menu.h"
#include "screen.h"
#include "screenloop.h"
#include "sheet.h"

namespace kritzl {

// The file menu takes the key menu's frame too.
constexpr Rect keyMenuRect{0, 0, 4, 79};

// The status row, the key menu frame's bottom edge, and its fields.
constexpr int statusRow = 4;
constexpr int penFieldCol = 2;        // "[ ]" round the pen
constexpr int drawingFieldCol = 5;    // "Zeichnen" while the cursor keys draw
constexpr std::size_t drawingFieldWidth = 8;
constexpr int fileFormFieldCol = 62;  // "UTF-8" in a run whose files are UTF-8 text
constexpr int insertFieldCol = 68;    // "INS" in insert mode
constexpr std::size_t insertFieldWidth = 3;
constexpr int positionFieldCol = 73;  // the cursor's row and column

// The key menu's frame, and in a run whose files are UTF-8 text its mark
// on the bottom edge, a ═ apart from the insert indicator.
void drawKeyMenuFrame();
// The editor's key menu as drawn.
std::span<const MenuItem> editorMenuItems();
// Writes a screen's key menu, its items on blank rows, in inverse video
// into the frame; the attribute is normal afterwards.
void showKeyMenu(std::span<const MenuItem> items);
// The editor's key menu with its frame, as the editor opens.
void drawEditorKeyMenu();
// The editor's key menu text and the empty pen brackets written again over a
// feature screen's menu; the frame and the indicators in it stay.
void restoreEditorKeyMenu();

// The status row's fields as the editor state has them.
void showPosition();
void showPenField();
void showDrawingField();
void showInsertField();
// Runs the block or the tab screen until a key leaves it: the screen's own
// table, else the cursor keys they share (Home, End, Left, Right, Up and
// Down without drawing, PgUp, PgDn); after each key the position field and
// the cursor. Its labels and its mouse as runScreen takes them.
Outcome runSheetScreen(std::span<const KeyAction> screenKeys, std::span<const MenuItem> (*labels)(),
                       bool (*mouse)(MouseEvent event, std::vector<Key>& keys));
// True when runSheetScreen with that table runs something for key.
bool sheetScreenBinds(std::span<const KeyAction> screenKeys, Key key);

}  // namespace kritzl
