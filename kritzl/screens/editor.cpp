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

// What the editor starts each session with; the worksheet, the insert mode,
// the tab stops and the file name stay.
void resetEntryState() {
    const EditorState start;
    editor.cursorRow = start.cursorRow;
    editor.cursorCol = start.cursorCol;
    editor.screenRow = start.screenRow;
    editor.savedFlag = start.savedFlag;
    editor.drawMode = start.drawMode;
    editor.lastTyped = start.lastTyped;
    editor.penChar = start.penChar;
    editor.drawChar = start.drawChar;
    editor.blockStartCol = editor.blockEndCol = editor.blockStartRow = editor.blockEndRow = 0;
}

void refresh() {
    gotoCell(4, 3);
    putCell(editor.penChar);
    showPosition();
    setCursor(editor.screenRow, editor.cursorCol);
}

void backspace() {
    if (editor.cursorCol == 0) return;
    --editor.cursorCol;
    deleteChar(editor.cursorRow, editor.cursorCol);
    showCursorRow();
}

void enter() {
    editor.cursorCol = 0;
    stepDown();
}

// Any plain key the table does not bind is a character for the sheet.
void typeChar(int code) {
    putChar(static_cast<std::uint8_t>(code));
    editor.lastTyped = static_cast<std::uint8_t>(code);
    if (editor.cursorCol == sheetCols - 1) {
        editor.cursorCol = 0;
        stepDown();
    } else {
        ++editor.cursorCol;
    }
}

void home() { editor.cursorCol = 0; }
void end() { editor.cursorCol = sheetCols - 1; }

// With drawing on, the cell the cursor leaves takes the pen first.
void drawIfOn(Side direction) {
    if (editor.drawMode) drawStep(direction);
}

void up() {
    if (editor.cursorRow == 0) return;
    drawIfOn(Side::up);
    stepUp();
}

void down() {
    if (editor.cursorRow == sheetRows - 1) return;
    drawIfOn(Side::down);
    stepDown();
}

void left() {
    if (editor.cursorCol == 0) return;
    drawIfOn(Side::left);
    --editor.cursorCol;
}

void right() {
    if (editor.cursorCol == sheetCols - 1) return;
    drawIfOn(Side::right);
    ++editor.cursorCol;
}

template <int scanCode>
void pen() { penKey(scanCode); }

void editorHelp() {
    showEditorHelp();
    setAttr(attrNormal);
}

void toggleInsert() {
    editor.insertMode = !editor.insertMode;
    gotoCell(4, 68);
    putText(editor.insertMode ? "INS" : "\xCD\xCD\xCD");
}

void deleteAtCursor() {
    deleteChar(editor.cursorRow, editor.cursorCol);
    showCursorRow();
}

void removeRow() {
    if (worksheet.lastRow >= 1) deleteLine();
}

void addRow() {
    if (worksheet.lastRow < sheetRows - 1) insertLine();
}

void mergeIntoSheet() {
    mergeCommand(editor.fileName);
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
    if (editor.drawMode && isCursorMove(key)) return ChangeKind::drawing;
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

// The command-line file, opened by its full name; editor.fileName keeps what fits.
void loadStartFile(const char* path) {
    std::snprintf(editor.fileName, sizeof editor.fileName, "%s", path);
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

void resetProgram() {
    resetScreen();
    clearCells(worksheet);
    worksheet.lastRow = 0;
    editor = EditorState{};
    blockScreenState = BlockScreenState{};
    tabScreenState = TabScreenState{};
    clearHistory();
}

void startProgram(int argc, char** argv) {
    resetProgram();
    detectVideo();
    clearScreen();
    setAttr(attrNormal);
    if (argc == 2) loadStartFile(argv[1]);
}

void outerLoop() {
    do editorLoop();
    while (fileMenu());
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
