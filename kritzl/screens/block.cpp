// The block screen: marking the two corners of a rectangle on the sheet, and
// the copy of that rectangle to the cursor as a step of the history.
#include "block.h"

#include <algorithm>

#include "blockcopy.h"
#include "clicks.h"
#include "cp437.h"
#include "filemenu.h"
#include "help.h"
#include "keys.h"
#include "language.h"
#include "screen.h"
#include "sheet.h"
#include "screenloop.h"
#include "sheetscreen.h"
#include "sheetwindow.h"
#include "undo.h"
#include "utf8text.h"

namespace kritzl {

BlockScreenState blockScreenState;

namespace {

constexpr int cornerFieldCol = 53;
constexpr int startFieldRow = 1;
constexpr int endFieldRow = 2;

constexpr MenuItem blockMenu[] = {
    {N_("Blockanfang/-ende markieren  CR"), 1, 2, enterKey},
    {N_("Hilfe F1"), 1, 70, extended(keyF1)},
    {N_("markierten Block kopieren    AltF8"), 2, 2, extended(keyAltF8)},
    {N_("zurück ESC"), 3, 68, escKey},
};

// The corner fields' labels stand in the inverse menu before them.
constexpr int cornerLabelCol = 40;
constexpr const char* startLabel = N_("Blockanfang: ");
constexpr const char* endLabel = N_("Blockende  : ");

void putTwoDigits(int value) {
    const char digits[3] = {char('0' + value / 10), char('0' + value % 10), 0};
    putText(digits);
}

void showCorner(int fieldRow, int row, int col) {
    gotoCell(fieldRow, cornerFieldCol);
    putTwoDigits(row);
    gotoCell(fieldRow, cornerFieldCol + 3);
    putTwoDigits(col);
}

void markStart(SheetCell cell) {
    editor.block.startRow = static_cast<std::int16_t>(cell.row);
    editor.block.startCol = static_cast<std::int16_t>(cell.col);
    showCorner(startFieldRow, cell.row, cell.col);
    blockScreenState.nextCorner = Corner::end;
}

// A block marked whole goes to the system clipboard as well.
void markEnd(SheetCell cell) {
    editor.block.endRow = static_cast<std::int16_t>(cell.row);
    editor.block.endCol = static_cast<std::int16_t>(cell.col);
    showCorner(endFieldRow, cell.row, cell.col);
    blockScreenState.nextCorner = Corner::start;
    if (const std::string text = blockAsUtf8(worksheet, editor.block); !text.empty()) copyToClipboard(text);
}

void markCorner() {
    const SheetCell cursor{editor.cursorRow, editor.cursorCol};
    if (blockScreenState.nextCorner == Corner::start) markStart(cursor);
    else markEnd(cursor);
}

// The rectangle between two cells, whichever corner each is: its top-left
// corner as the start, its bottom-right as the end.
void markBetween(SheetCell a, SheetCell b) {
    markStart({std::min(a.row, b.row), std::min(a.col, b.col)});
    markEnd({std::max(a.row, b.row), std::max(a.col, b.col)});
}

// The sheet window's mouse, and a drag marks the block between its press
// cell and its release cell; a click that does not move only moves the cursor.
bool blockMouse(MouseEvent event, std::vector<Key>& keys) {
    if (!sheetMouse(event, keys)) return false;
    // Where the keys take the cursor: the pointer's cell, or where it is when it stays.
    const SheetCell pointer = keys.empty() ? SheetCell{editor.cursorRow, editor.cursorCol} : sheetCellAt(event.row, event.col);
    Gesture& gesture = currentGesture();
    switch (event.kind) {
    case MouseEvent::Kind::press:
        gesture.press = pointer;
        gesture.dragged = false;
        break;
    case MouseEvent::Kind::drag: gesture.dragged = true; break;
    case MouseEvent::Kind::release:
        if (!gesture.dragged && pointer == gesture.press) break;
        markBetween(gesture.press, pointer);
        break;
    case MouseEvent::Kind::hold:
    case MouseEvent::Kind::wheelUp:
    case MouseEvent::Kind::wheelDown: break;
    }
    return true;
}

// The corner fields stand out in normal video from the inverse menu.
void showCornerField(int fieldRow, const char* label) {
    setAttr(attrInverse);
    gotoCell(fieldRow, cornerLabelCol);
    putText(toCp437(tr(label)).c_str());
    setAttr(attrNormal);
    gotoCell(fieldRow, cornerFieldCol);
    putText("00/00");
}

void blockHelp() {
    showBlockHelp();
    setAttr(attrNormal);
    redrawCursorWindow();
}

constexpr KeyAction blockKeys[] = {
    {enterKey, stays<markCorner>},
    {tabKey, stays<nextTabStop>},
    {escKey, leave},
    {extended(keyShiftTab), stays<previousTabStop>},
    {extended(keyF1), stays<blockHelp>},
    {extended(keyAltF8), stays<copyBlockHere>},
    {extended(keyAltS), stays<saveToEditedFile>},
};

void enterBlockScreen() {
    editor.block = BlockCorners{};
    blockScreenState.nextCorner = Corner::start;
    showKeyMenu(blockMenu);
    showCornerField(startFieldRow, startLabel);
    showCornerField(endFieldRow, endLabel);
    showCursor();
}

}  // namespace

std::span<const MenuItem> blockMenuItems() { return blockMenu; }

bool blockScreenBinds(Key key) { return sheetScreenBinds(blockKeys, key); }

void blockScreen() {
    enterBlockScreen();
    runSheetScreen(blockKeys, blockMenuItems, blockMouse);
    restoreEditorKeyMenu();
}

void copyBlockHere() {
    beginChange(sheetWindow.screenRow);
    blockCopy();
    endChange(ChangeKind::other, sheetWindow.screenRow);
    redrawCursorWindow();
}

}  // namespace kritzl
