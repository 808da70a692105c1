// Program start, the outer loop, and the editor screen with its key table.
#include "editor.h"

#include <cstdio>

#include "block.h"
#include "draw.h"
#include "filemenu.h"
#include "help.h"
#include "keys.h"
#include "screen.h"
#include "sheet.h"
#include "sheetfile.h"
#include "sheetscreen.h"
#include "tabs.h"
#include "undo.h"

namespace kritzl {

namespace {

void resetEntryState() {
    screenRow = 5;
    cursorCol = 0;
    savedFlag = 0;
    drawMode = 0;
    cursorRow = 0;
    lastTyped = ' ';
    penChar = drawChar = ' ';
    blockStartCol = blockEndCol = blockStartRow = blockEndRow = 0;
}

void refresh() {
    gotoCell(4, 3);
    putCell(penChar);
    showPosition();
    setCursor(screenRow, cursorCol);
}

void backspace() {
    if (cursorCol == 0) return;
    --cursorCol;
    deleteChar(cursorRow, cursorCol);
    showCursorRow();
}

void enter() {
    cursorCol = 0;
    stepDown();
}

// Any plain key the table does not bind is a character for the sheet.
void typeChar(int code) {
    putChar(static_cast<std::uint8_t>(code));
    lastTyped = static_cast<std::uint8_t>(code);
    if (cursorCol == sheetCols - 1) {
        cursorCol = 0;
        stepDown();
    } else {
        ++cursorCol;
    }
}

void home() { cursorCol = 0; }
void end() { cursorCol = sheetCols - 1; }

// With drawing on, the cell the cursor leaves takes the pen first.
void drawIfOn(Side direction) {
    if (drawMode == 1) drawStep(direction);
}

void up() {
    if (cursorRow == 0) return;
    drawIfOn(Side::up);
    stepUp();
}

void down() {
    if (cursorRow == sheetRows - 1) return;
    drawIfOn(Side::down);
    stepDown();
}

void left() {
    if (cursorCol == 0) return;
    drawIfOn(Side::left);
    --cursorCol;
}

void right() {
    if (cursorCol == sheetCols - 1) return;
    drawIfOn(Side::right);
    ++cursorCol;
}

template <int scanCode>
void pen() { penKey(scanCode); }

void editorHelp() {
    showEditorHelp();
    setAttr(attrNormal);
}

void toggleInsert() {
    insertMode = insertMode == 0 ? 1 : 0;
    gotoCell(4, 68);
    putText(insertMode == 1 ? "INS" : "\xCD\xCD\xCD");
}

void deleteAtCursor() {
    deleteChar(cursorRow, cursorCol);
    showCursorRow();
}

void removeRow() {
    if (worksheet.lastRow >= 1) deleteLine();
}

void addRow() {
    if (worksheet.lastRow < sheetRows - 1) insertLine();
}

void mergeIntoSheet() {
    mergeCommand(fileName);
    redrawCursorWindow();
}

constexpr KeyAction editorKeys[] = {
    {backspaceKey, stays<backspace>},
    {tabKey, stays<nextTabStop>},
    {enterKey, stays<enter>},
    {escKey, leave},
    {extended(keyShiftTab), stays<previousTabStop>},
    {extended(keyF1), stays<editorHelp>},
    {extended(keyF2), stays<pen<keyF2>>}, {extended(keyF3), stays<pen<keyF3>>},
    {extended(keyF4), stays<pen<keyF4>>}, {extended(keyF5), stays<pen<keyF5>>},
    {extended(keyF6), stays<pen<keyF6>>}, {extended(keyF7), stays<pen<keyF7>>},
    {extended(keyF8), stays<pen<keyF8>>}, {extended(keyF9), stays<pen<keyF9>>},
    {extended(keyF10), stays<pen<keyF10>>},
    {extended(keyHome), stays<home>},
    {extended(keyUp), stays<up>},
    {extended(keyPgUp), stays<pageUp>},
    {extended(keyLeft), stays<left>},
    {extended(keyRight), stays<right>},
    {extended(keyEnd), stays<end>},
    {extended(keyDown), stays<down>},
    {extended(keyPgDn), stays<pageDown>},
    {extended(keyIns), stays<toggleInsert>},
    {extended(keyDel), stays<deleteAtCursor>},
    {extended(keyCtrlEnd), stays<removeRow>},
    {extended(keyCtrlHome), stays<addRow>},
    {extended(keyCtrlF10), stays<tabScreen>},
    {extended(keyAltF2), stays<mergeIntoSheet>},
    {extended(keyAltF8), stays<copyBlockHere>},
    {extended(keyAltF10), stays<blockScreen>},
    {extended(keyAltZ), stays<undo>},
    {extended(keyAltY), stays<redo>},
};

bool isCursorMove(Key key) {
    return key == extended(keyUp) || key == extended(keyDown) || key == extended(keyLeft) ||
           key == extended(keyRight);
}

// Decided before the key runs: F10 may switch drawing on or off.
ChangeKind changeKind(Key key) {
    if (key == backspaceKey || key == extended(keyDel)) return ChangeKind::typing;
    if (!isExtended(key) && !boundTo(editorKeys, key)) return ChangeKind::typing;
    if (drawMode == 1 && isCursorMove(key)) return ChangeKind::drawing;
    return ChangeKind::other;
}

Outcome runEditorKey(Key key) {
    if (const KeyAction* entry = boundTo(editorKeys, key)) return entry->action();
    if (!isExtended(key)) typeChar(codeOf(key));
    return Outcome::stay;
}

// One key, and what it changed in the sheet as a step of the history.
Outcome editorKey(Key key) {
    const ChangeKind kind = changeKind(key);
    beginChange();
    const Outcome outcome = runEditorKey(key);
    endChange(kind);
    return outcome;
}

// The command-line file, opened by its full name; fileName keeps what fits.
void loadStartFile(const char* path, const Worksheet* readAtStart) {
    std::snprintf(fileName, sizeof fileName, "%s", path);
    if (readAtStart != nullptr) {
        worksheet = *readAtStart;
        redrawWindow(0);
        return;
    }
    std::FILE* file = openForReading(path);
    if (file == nullptr) {
        gotoCell(5, 26);
        setAttr(attrInverse);
        putText("*** Datei nicht vorhanden *** ");
        setAttr(attrNormal);
        return;
    }
    loadSheet(file);
    std::fclose(file);
}

}  // namespace

void startProgram(int argc, char** argv, const Worksheet* readAtStart) {
    resetScreen();
    resetSheetState();
    resetBlockScreen();
    resetTabScreen();
    clearHistory();
    detectVideo();
    clearSheet();
    initTabStops();
    worksheet.lastRow = 0;
    clearScreen();
    setAttr(attrNormal);
    if (argc == 2) loadStartFile(argv[1], readAtStart);
    runFlag = 'y';
}

void outerLoop() {
    while (runFlag != 'n') {
        editorLoop();
        fileMenu();
    }
}

void editorLoop() {
    drawEditorKeyMenu();
    resetEntryState();
    showPosition();
    setCursor(5, 0);
    Outcome outcome;
    do {
        outcome = editorKey(readWholeKey());
        refresh();
    } while (outcome == Outcome::stay);
}

}  // namespace kritzl
