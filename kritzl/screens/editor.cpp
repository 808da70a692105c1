// Program start, the outer loop, and the editor screen with its key table.
#include "editor.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <variant>

#include "block.h"
#include "clicks.h"
#include "draw.h"
#include "filemenu.h"
#include "help.h"
#include "keys.h"
#include "loadprompt.h"
#include "pasteblock.h"
#include "prompts.h"
#include "recovery.h"
#include "screen.h"
#include "screenloop.h"
#include "sheet.h"
#include "sheetmouse.h"
#include "sheetscreen.h"
#include "sheetwindow.h"
#include "tabs.h"
#include "undo.h"

namespace kritzl {

namespace {

// What the editor starts each session with; the worksheet, the insert mode,
// the tab stops and the file name stay.
void resetEntryState() {
    EditorState start;
    start.insertMode = editor.insertMode;
    std::copy(std::begin(editor.tabStops), std::end(editor.tabStops), start.tabStops);
    std::copy(std::begin(editor.fileName), std::end(editor.fileName), start.fileName);
    editor = start;
    sheetWindow = SheetWindow{};
}

// A resize while a window covered the sheet window is caught up here.
void refresh() {
    fitSheetWindow();
    showPenField();
    showPosition();
    showCursor();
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

// What putChar changed: the cell, or in insert mode the row.
void showPut(bool inserted) {
    if (inserted) showCursorRow();
    else showCursorCell();
}

void typeChar(int code) {
    putChar(static_cast<std::uint8_t>(code));
    showPut(editor.insertMode);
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
    if (!editor.drawMode) return;
    drawStep(direction);
    showPut(editor.insertMode);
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

template <std::uint8_t code>
void pen() {
    choosePen(code);
    showDrawingField();
}

void repeat() {
    repeatPen();
    showDrawingField();
}

void drawingOnOff() {
    toggleDrawing();
    showDrawingField();
}

void editorHelp() {
    showEditorHelp();
    setAttr(attrNormal);
}

void toggleInsert() {
    editor.insertMode = !editor.insertMode;
    showInsertField();
}

void deleteAtCursor() {
    deleteChar(editor.cursorRow, editor.cursorCol);
    showCursorRow();
}

void removeRow() {
    if (worksheet.lastRow < 1) return;
    if (deleteLine()) cursorWentUp();
    redrawCursorWindow();
}

void addRow() {
    if (worksheet.lastRow >= sheetRows - 1) return;
    insertLine();
    redrawCursorWindow();
}

// The cursor where the step puts it, and the window drawn again around it.
void showUndone(std::optional<CursorPlace> place) {
    if (!place) return;
    placeCursor(*place);
    redrawCursorWindow();
}

void undoStep() { showUndone(undo()); }
void redoStep() { showUndone(redo()); }

void mergeIntoSheet() {
    mergeCommand(editor.fileName);
    redrawCursorWindow();
}

// An editor key's action, and how the change it makes joins the undo step
// before it.
struct EditorKey {
    Key key;
    Outcome (*action)();
    ChangeKind kind;
};

constexpr ChangeKind typing = ChangeKind::typing, drawing = ChangeKind::drawing, other = ChangeKind::other;

// The cursor moves are drawing steps: with drawing off they change no cell.
constexpr EditorKey editorKeys[] = {
    {backspaceKey, stays<backspace>, typing},
    {tabKey, stays<nextTabStop>, other},
    {enterKey, stays<enter>, other},
    {escKey, leave, other},
    {extended(keyShiftTab), stays<previousTabStop>, other},
    {extended(keyF1), stays<editorHelp>, other},
    {extended(keyF2), stays<pen<singleLinePen>>, other},
    {extended(keyF3), stays<pen<lightShadePen>>, other},
    {extended(keyF4), stays<pen<doubleLinePen>>, other},
    {extended(keyF5), stays<pen<mediumShadePen>>, other},
    {extended(keyF6), stays<pen<lowerHalfPen>>, other},
    {extended(keyF7), stays<pen<darkShadePen>>, other},
    {extended(keyF8), stays<repeat>, other},
    {extended(keyF9), stays<pen<fullBlockPen>>, other},
    {extended(keyF10), stays<drawingOnOff>, other},
    {extended(keyHome), stays<home>, other},
    {extended(keyUp), stays<up>, drawing},
    {extended(keyPgUp), stays<pageUp>, other},
    {extended(keyLeft), stays<left>, drawing},
    {extended(keyRight), stays<right>, drawing},
    {extended(keyEnd), stays<end>, other},
    {extended(keyDown), stays<down>, drawing},
    {extended(keyPgDn), stays<pageDown>, other},
    {extended(keyIns), stays<toggleInsert>, other},
    {extended(keyDel), stays<deleteAtCursor>, typing},
    {extended(keyCtrlEnd), stays<removeRow>, other},
    {extended(keyCtrlHome), stays<addRow>, other},
    {extended(keyCtrlF10), stays<tabScreen>, other},
    {extended(keyAltF2), stays<mergeIntoSheet>, other},
    {extended(keyAltF8), stays<copyBlockHere>, other},
    {extended(keyAltF10), stays<blockScreen>, other},
    {extended(keyAltZ), stays<undoStep>, other},
    {extended(keyAltY), stays<redoStep>, other},
    {extended(keyAltS), stays<saveToEditedFile>, other},
};

// Any plain key the table does not bind is a character for the sheet.
Outcome typeUnbound(Key key) {
    if (!isExtended(key)) typeChar(codeOf(key));
    return Outcome::stay;
}

// What an input the table lacks changed: a typed character, or a mouse
// event. A move with the button held drew through the arrow keys it stood
// for and joins them, so that a drag is one step, and so does a hold that
// scrolled; a press, a release or the wheel ends the step before it, as
// Home or PgUp do. A paste stands alone.
ChangeKind unboundKind(const Input& input) {
    if (const MouseEvent* event = std::get_if<MouseEvent>(&input))
        return event->kind == MouseEvent::Kind::drag || event->kind == MouseEvent::Kind::hold ? drawing : other;
    if (const Key* key = std::get_if<Key>(&input)) return isExtended(*key) ? other : typing;
    return other;
}

// What the input changed in the sheet becomes a step of the history.
void afterEditorInput(const Input& input, const EditorKey* entry) {
    endChange(entry ? entry->kind : unboundKind(input), sheetWindow.screenRow);
    refresh();
}

// A paste overwrites a block at the cursor whatever the insert mode says,
// in the characters the run's files can hold, and is drawn once.
void pasteHere(const Paste& paste) {
    const CodeSet codes = fileRun.format == &utf8Text ? CodeSet::every : CodeSet::sheetFile;
    cursorDownTo(pasteBlock(*paste.text, codes));
    redrawCursorWindow();
}

constexpr Screen<EditorKey> editorScreen{editorKeys, typeUnbound, afterEditorInput, editorMenuItems, sheetMouse,
                                         fitSheetWindow, pasteHere};

// The command-line file, opened by its full name; editor.fileName keeps what fits.
void showStartFile(const std::string& path, const Loading& loaded, const Worksheet& read) {
    std::snprintf(editor.fileName, sizeof editor.fileName, "%s", path.c_str());
    if (!loaded.opened) {
        gotoCell(5, 26);
        setAttr(attrInverse);
        putText((missingFileMessage() + " ").c_str());
        setAttr(attrNormal);
        return;
    }
    if (!loaded.accepted()) return;
    worksheet = read;
    showLoadedSheet(loaded.cut);
    showUtf8Hint(loaded);
}

}  // namespace

bool editorBinds(Key key) { return boundTo(editorKeys, key) != nullptr; }

void resetProgram() {
    resetScreen();
    clearCells(worksheet);
    worksheet.lastRow = 0;
    editor = EditorState{};
    sheetWindow = SheetWindow{};
    blockScreenState = BlockScreenState{};
    tabScreenState = TabScreenState{};
    fileRun = FileRun{};
    takeEditedFile("", worksheet);
    clearHistory();
    resetMouse();
}

StartOptions readStart(const std::optional<std::string>& file, const FileFormat& format) {
    StartOptions start;
    start.file = file;
    start.run.format = &format;
    clearCells(start.sheet);
    start.sheet.lastRow = 0;
    if (file) start.loaded = loadFile(file->c_str(), start.run, start.sheet);
    return start;
}

void startProgram(const StartOptions& start) {
    resetProgram();
    fileRun = start.run;
    detectVideo();
    clearScreen();
    setAttr(attrNormal);
    if (start.file) showStartFile(*start.file, start.loaded, start.sheet);
    takeEditedFile(start.file ? start.file->c_str() : "", worksheet);
}

void outerLoop() {
    do editorLoop();
    while (fileMenu());
}

void editorLoop() {
    drawEditorKeyMenu();
    resetEntryState();
    showPosition();
    showCursor();
    beginChange(sheetWindow.screenRow);
    runScreen(editorScreen);
    // A save with Alt+S counts only while the worksheet is still as saved.
    if (recoverableWork()) editor.savedFlag = false;
}

}  // namespace kritzl
