// The block screen: marking the two corners of a rectangle on the sheet, and
// copying that rectangle to the cursor, cell by cell and clipped at the edges.
#include "block.h"

#include "help.h"
#include "keys.h"
#include "screen.h"
#include "sheet.h"
#include "sheetscreen.h"
#include "undo.h"

namespace kritzl {

BlockScreenState blockScreenState;

namespace {

constexpr int cornerFieldCol = 53;
constexpr int startFieldRow = 1;
constexpr int endFieldRow = 2;

constexpr MenuItem blockMenu[] = {
    {"Blockanfang/-ende markieren  CR", 1, 2, enterKey},
    {"Hilfe F1", 1, 70, extended(keyF1)},
    {"markierten Block kopieren    AltF8", 2, 2, extended(keyAltF8)},
    {"zurück ESC", 3, 68, escKey},
};

// The corner fields' labels stand in the inverse menu before them.
constexpr int cornerLabelCol = 40;
constexpr const char* startLabel = "Blockanfang: ";
constexpr const char* endLabel = "Blockende  : ";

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

void markCorner() {
    if (blockScreenState.nextCorner == Corner::start) {
        editor.blockStartRow = editor.cursorRow;
        editor.blockStartCol = editor.cursorCol;
        showCorner(startFieldRow, editor.cursorRow, editor.cursorCol);
        blockScreenState.nextCorner = Corner::end;
    } else {
        editor.blockEndRow = editor.cursorRow;
        editor.blockEndCol = editor.cursorCol;
        showCorner(endFieldRow, editor.cursorRow, editor.cursorCol);
        blockScreenState.nextCorner = Corner::start;
    }
}

// The corner fields stand out in normal video from the inverse menu.
void showCornerField(int fieldRow, const char* label) {
    setAttr(attrInverse);
    gotoCell(fieldRow, cornerLabelCol);
    putText(label);
    setAttr(attrNormal);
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
};

void enterBlockScreen() {
    editor.blockStartRow = editor.blockStartCol = editor.blockEndRow = editor.blockEndCol = 0;
    blockScreenState.nextCorner = Corner::start;
    showKeyMenu(blockMenu);
    showCornerField(startFieldRow, startLabel);
    showCornerField(endFieldRow, endLabel);
    setCursor(editor.screenRow, editor.cursorCol);
}

}  // namespace

std::span<const MenuItem> blockMenuItems() { return blockMenu; }

bool blockScreenBinds(Key key) { return sheetScreenBinds(blockKeys, key); }

void blockScreen() {
    enterBlockScreen();
    runSheetScreen(blockKeys);
    restoreEditorKeyMenu();
}

void blockCopy() {
    const int height = editor.blockEndRow - editor.blockStartRow;
    const int width = editor.blockEndCol - editor.blockStartCol;
    int i = 0;
    for (; editor.cursorRow + i < sheetRows && i <= height; ++i) {
        // In place and in order, so a target overlapping the source below or
        // right of it repeats what was just copied.
        for (int j = 0; editor.cursorCol + j < sheetCols && j <= width; ++j)
            worksheet.sheet[editor.cursorRow + i][editor.cursorCol + j] = worksheet.sheet[editor.blockStartRow + i][editor.blockStartCol + j];
    }
    if (i > 0) --i;
    if (editor.cursorRow + i > worksheet.lastRow) worksheet.lastRow = editor.cursorRow + i;
}

void copyBlockHere() {
    beginChange();
    blockCopy();
    endChange(ChangeKind::other);
    redrawCursorWindow();
}

}  // namespace kritzl
