// The sheet screen: the key menus in their frame, the status row's fields,
// and the feature screens' key step.
#include "sheetscreen.h"

#include <cstdio>
#include <string>

#include "cp437.h"
#include "fileformat.h"
#include "language.h"
#include "screenloop.h"
#include "sheet.h"
#include "sheetwindow.h"

namespace kritzl {

namespace {

void writeNumberAt(int col, int value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%d", value);
    gotoCell(statusRow, col);
    putText(digits);
}

constexpr MenuItem editorMenu[] = {
    {N_("An/Aus F10"), 1, 1, extended(keyF10)},
    {N_("─ F2"), 1, 17, extended(keyF2)},
    {N_("═ F4"), 1, 27, extended(keyF4)},
    {N_("▄ F6"), 1, 37, extended(keyF6)},
    {N_("Wdhg F8"), 1, 47, extended(keyF8)},
    {N_("Hilfe  F1"), 1, 69, extended(keyF1)},
    {N_("░ F3"), 2, 17, extended(keyF3)},
    {N_("▒ F5"), 2, 27, extended(keyF5)},
    {N_("▓ F7"), 2, 37, extended(keyF7)},
    {N_("█ F9"), 2, 47, extended(keyF9)},
    {N_("Block-Markieren AltF10"), 3, 1, extended(keyAltF10)},
    {N_("Tab-Belegung/Mischen  CtrlF10"), 3, 27, extended(keyCtrlF10)},
    {N_("Ende  ESC"), 3, 69, escKey},
};

// Left and Right stop at the sheet's edges and do not wrap to another row. The column entries
// change editor.cursorCol alone; showCursorPlace puts the result on the screen afterwards.
const KeyAction cursorKeys[] = {
    {extended(keyHome), [] { editor.cursorCol = 0; return Outcome::stay; }},
    {extended(keyEnd), [] { editor.cursorCol = sheetCols - 1; return Outcome::stay; }},
    {extended(keyLeft), [] { if (editor.cursorCol > 0) --editor.cursorCol; return Outcome::stay; }},
    {extended(keyRight), [] { if (editor.cursorCol < sheetCols - 1) ++editor.cursorCol; return Outcome::stay; }},
    {extended(keyUp), stays<stepUp>},
    {extended(keyDown), stays<stepDown>},
    {extended(keyPgUp), stays<pageUp>},
    {extended(keyPgDn), stays<pageDown>},
};

// The screen's own table binds none of these.
Outcome moveCursor(Key key) {
    return runKey(cursorKeys, key);
}

// A resize while a window covered the sheet window is caught up here.
void showCursorPlace(const Input&, const KeyAction*) {
    // This comes before showCursor because a changed row count can move sheetWindow.screenRow,
    // which showCursor reads.
    fitSheetWindow();
    showPosition();
    showCursor();
}

}  // namespace

std::span<const MenuItem> editorMenuItems() { return editorMenu; }

// The zeros written first serve as leading zeros, since a one-digit number goes one cell further
// right. Row 7 and column 42 leave the 0 in cell 73, put 7 in 74 and 42 in 76, which reads "07
// 42".
void showPosition() {
    gotoCell(statusRow, positionFieldCol);
    putText("0  0 ");
    writeNumberAt(editor.cursorRow < 10 ? positionFieldCol + 1 : positionFieldCol, editor.cursorRow);
    writeNumberAt(editor.cursorCol < 10 ? positionFieldCol + 4 : positionFieldCol + 3, editor.cursorCol);
}

void showPenField() {
    gotoCell(statusRow, penFieldCol + 1);
    putCell(editor.penChar);
}

// An indicator on the frame's bottom edge, or the edge where it is off; a
// shorter word leaves the rest of the edge.
void showIndicator(int col, std::size_t width, bool on, const char* german) {
    // The resize pads a short word with ═ and also cuts a translation longer than width, so that
    // it cannot run into the cells beside the field. With on false the whole field becomes edge
    // again.
    std::string cells = on ? toCp437(tr(german)) : "";
    cells.resize(width, '\xCD');
    gotoCell(statusRow, col);
    putText(cells.c_str());
}

void showDrawingField() {
    showIndicator(drawingFieldCol, drawingFieldWidth, editor.drawMode, N_("Zeichnen"));
}

void showInsertField() {
    showIndicator(insertFieldCol, insertFieldWidth, editor.insertMode, N_("INS"));
}

void showKeyMenu(std::span<const MenuItem> items) {
    setAttr(attrInverse);
    frameText(keyMenuRect, frameItemsText(items, keyMenuRect).c_str());
    setAttr(attrNormal);
}

// The brackets are written with a blank between them, which wipes the pen; it shows again once
// showPenField has run.
void restoreEditorKeyMenu() {
    showKeyMenu(editorMenu);
    gotoCell(statusRow, penFieldCol);
    putText("[ ]");
}

void drawKeyMenuFrame() {
    drawDoubleFrame(keyMenuRect);
    if (fileRun.format->frameMark == nullptr) return;
    gotoCell(statusRow, fileFormFieldCol);
    putText(fileRun.format->frameMark);
}

void drawEditorKeyMenu() {
    scrollUp(keyMenuRect, 0, attrInverse);
    // The frame has to come before the texts, because the pen brackets stand on its bottom edge
    // and would be overwritten by it.
    drawKeyMenuFrame();
    restoreEditorKeyMenu();
}

bool sheetScreenBinds(std::span<const KeyAction> screenKeys, Key key) {
    // Looks in the same two tables as runSheetScreen and its fallback moveCursor, so a further
    // fallback there has to be added here too.
    return boundTo(screenKeys, key) || boundTo(cursorKeys, key);
}

Outcome runSheetScreen(std::span<const KeyAction> screenKeys, std::span<const MenuItem> (*labels)(),
                       bool (*mouse)(MouseEvent event, std::vector<Key>& keys)) {
    // The values fill Screen's fields by position, so their order must follow its declaration. The
    // last field, paste, is left at nullptr, and a paste does nothing here.
    return runScreen(Screen<>{screenKeys, moveCursor, showCursorPlace, labels, mouse, fitSheetWindow});
}

}  // namespace kritzl
