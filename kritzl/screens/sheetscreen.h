// The sheet screen that the editor, the block and the tab screen share: the
// key menu above, the sheet window below it with its paging, the status row's
// fields, the cursor moves of one row, the
// key loop of the feature screens, and the editor's key menu that a
// feature screen gives back when it ends.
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
constexpr Rect sheetWindowRect{firstWindowRow, 0, firstWindowRow + windowRows - 1, 79};

// The status row, the key menu frame's bottom edge, and its fields.
constexpr int statusRow = 4;
constexpr int penFieldCol = 2;        // "[ ]" round the pen
constexpr int drawingFieldCol = 5;    // "Zeichnen" while the cursor keys draw
constexpr int fileFormFieldCol = 62;  // "UTF-8" in a run whose files are UTF-8 text
constexpr int insertFieldCol = 68;    // "INS" in insert mode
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

// Sheet row `row` written across screen row `onScreenRow`.
void showRow(int row, int onScreenRow);
// The window from sheet row `top`.
void redrawWindow(int top);
// The window redraw around the cursor: windowTop recomputed, then redrawWindow.
void redrawCursorWindow();
// The window a page up or down, the cursor on the same screen row; at the
// sheet's top or below its last used row nothing happens.
void pageUp();
void pageDown();
// The status row's fields as the editor state has them.
void showPosition();
void showPenField();
void showDrawingField();
void showInsertField();
// The cursor's sheet row written across its screen row; its one cell.
void showCursorRow();
void showCursorCell();
// A sheet just loaded, on a cleared screen: its first rows in the window,
// and the notice of a file too long for the sheet.
void showLoadedSheet(bool tooLong);
// The one-row cursor moves: nothing at the sheet's edge, and the window
// scrolls at its edge. Moving down past lastRow raises it.
void stepDown();
void stepUp();

// Runs the block or the tab screen until a key leaves it: the screen's own
// table, else the cursor keys they share (Home, End, Left, Right, Up and
// Down without drawing, PgUp, PgDn); after each key the position field and
// the cursor. Its labels and its mouse as runScreen takes them.
Outcome runSheetScreen(std::span<const KeyAction> screenKeys, std::span<const MenuItem> (*labels)(),
                       bool (*mouse)(MouseEvent event, std::vector<Key>& keys));
// True when runSheetScreen with that table runs something for key.
bool sheetScreenBinds(std::span<const KeyAction> screenKeys, Key key);

}  // namespace kritzl
