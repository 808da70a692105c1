// Program start, the outer loop, and the editor screen with its key tables.
#include "editor.h"

#include <cstdio>
#include <string>

#include "block.h"
#include "cp437.h"
#include "draw.h"
#include "filemenu.h"
#include "help.h"
#include "keytable.h"
#include "screen.h"
#include "sheet.h"
#include "sheetfile.h"
#include "tabs.h"

namespace kritzl {

// Runs the interactive editor: startProgram prepares screen and sheet and sets runFlag, so it has
// to come before outerLoop, which alternates between editorLoop and the file menu. editorLoop
// sends each key to plainKey or to the extendedKeys table and then refreshes pen, position and
// cursor. The handlers work on shared state: cursorRow and cursorCol are places in the sheet,
// screenRow is the display row, 5 to 24, where cursorRow appears. stepDown and stepUp keep the two
// rows in step, so row moves should go through them.
void showKeyMenuText(const char* text) {
    setAttr(attrInverse);
    frameText(keyMenuRect, text);
    setAttr(attrNormal);
}

namespace {

constexpr int menuWidth = 78;

struct MenuItem {
    int row, col;
    const char* text;  // UTF-8, as it reads on the screen
};

// Rows and columns count from 1 inside the frame. {2, 47} lands at offset 1 * 78 + 46 = 124 of the
// text.
constexpr MenuItem keyMenuItems[] = {
    {1, 1, "An/Aus F10"},
    {1, 17, "─ F2"},
    {1, 27, "═ F4"},
    {1, 37, "▄ F6"},
    {1, 47, "Wdhg F8"},
    {1, 69, "Hilfe  F1"},
    {2, 17, "░ F3"},
    {2, 27, "▒ F5"},
    {2, 37, "▓ F7"},
    {2, 47, "█ F9"},
    {3, 1, "Block-Markieren AltF10"},
    {3, 27, "Tab-Belegung/Mischen  CtrlF10"},
    {3, 69, "Ende  ESC"},
};

// The 234 characters that fill the menu's three interior rows exactly.
const std::string& keyMenuText() {
    static const std::string text = [] {
        std::string t(3 * menuWidth, ' ');
        for (const MenuItem& item : keyMenuItems) {
            // Converted before it is measured: in code page 437 a character is one byte and so one
            // cell, while "█" takes three bytes in UTF-8. Replacing as many blanks as there are
            // bytes keeps the text at 234.
            std::string cp = toCp437(item.text);
            t.replace((item.row - 1) * menuWidth + item.col - 1, cp.size(), cp);
        }
        return t;
    }();
    return text;
}

void showCursorRow() {
    showRow(cursorRow, screenRow);
}

void writeMenuText() {
    showKeyMenuText(keyMenuText().c_str());
    // The brackets sit in the frame's bottom row at columns 2 to 4; refresh puts the pen character
    // between them at column 3.
    gotoCell(4, 2);
    putText("[ ]");
}

void drawKeyMenu() {
    scrollUp(keyMenuRect, 0, attrInverse);
    drawDoubleFrame(keyMenuRect);
    writeMenuText();
}

// Runs on every entry to the editor, also when coming back from the file menu. screenRow 5 and
// cursorRow 0 belong together, as the window's first row shows the sheet's first row; lastRow
// stays, because the sheet keeps its contents.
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

}  // namespace

void stepDown() {
    if (cursorRow == sheetRows - 1) return;
    ++cursorRow;
    // At the window's bottom the sheet moves instead of the cursor: from screenRow 24 and
    // cursorRow 19, row 20 comes to stand on display row 24. The scroll leaves that row blank, so
    // it is drawn only if it was already in use, which is why lastRow is raised afterwards.
    if (screenRow == 24) {
        scrollUp(sheetWindowRect, 1, attrNormal);
        if (cursorRow <= lastRow) showCursorRow();
    } else {
        ++screenRow;
    }
    if (cursorRow > lastRow) lastRow = cursorRow;
}

void stepUp() {
    if (cursorRow == 0) return;
    --cursorRow;
    if (screenRow == 5) {
        scrollDown(sheetWindowRect, 1, attrNormal);
        showCursorRow();
    } else {
        --screenRow;
    }
}

namespace {

// Plain keys.

void backspace() {
    // At the left edge nothing happens; rows are not joined.
    if (cursorCol == 0) return;
    --cursorCol;
    deleteChar(cursorRow, cursorCol);
    showCursorRow();
}

// Moves the cursor without splitting the row. On the sheet's last row stepDown does nothing, so
// just the column changes.
void enter() {
    cursorCol = 0;
    stepDown();
}

void typeChar(int code) {
    putChar(static_cast<std::uint8_t>(code));
    lastTyped = static_cast<std::uint8_t>(code);
    // After the last column typing goes on in the next row; on the sheet's last row it returns to
    // column 0 of that same row.
    if (cursorCol == sheetCols - 1) {
        cursorCol = 0;
        stepDown();
    } else {
        ++cursorCol;
    }
}

void plainKey(int code) {
    switch (code) {
    case 8: backspace(); break;
    case 9: nextTabStop(); break;
    case 13: enter(); break;
    // Swallowed here so that ESC is not typed into the sheet; editorLoop sees it in lastKey and
    // ends.
    case 27: break;
    default: typeChar(code); break;
    }
}

// Extended keys.

void tabBack() { previousTabStop(); }
void home() { cursorCol = 0; }
void end() { cursorCol = sheetCols - 1; }

// With drawing on, the cell the cursor leaves takes the pen first.
void drawIfOn(Side direction) {
    if (drawMode == 1) drawStep(direction);
}

void up() {
    // The edge is tested before drawing, here and in the other three arrow keys, so a move that
    // cannot happen draws nothing. drawStep has to run before the step, while the cursor is still
    // on the cell it leaves.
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

// Binds the scan code at compile time, which gives the key table a function without parameters for
// each pen key.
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
    if (lastRow >= 1) deleteLine();
}

void addRow() {
    // Needs a free row below lastRow, so that the used rows still fit in the sheet after the
    // insertion.
    if (lastRow < sheetRows - 1) insertLine();
}

constexpr KeyAction extendedKeys[] = {
    {keyShiftTab, tabBack},
    {keyF1, editorHelp},
    {keyF2, pen<keyF2>}, {keyF3, pen<keyF3>}, {keyF4, pen<keyF4>}, {keyF5, pen<keyF5>},
    {keyF6, pen<keyF6>}, {keyF7, pen<keyF7>}, {keyF8, pen<keyF8>}, {keyF9, pen<keyF9>},
    {keyF10, pen<keyF10>},
    {keyHome, home},
    {keyUp, up},
    {keyPgUp, pageUp},
    {keyLeft, left},
    {keyRight, right},
    {keyEnd, end},
    {keyDown, down},
    {keyPgDn, pageDown},
    {keyIns, toggleInsert},
    {keyDel, deleteAtCursor},
    {keyCtrlEnd, removeRow},
    {keyCtrlHome, addRow},
    {keyCtrlF10, [] { tabScreen(); writeMenuText(); redrawCursorWindow(); }},
    {keyAltF2, [] { mergeCommand(fileName); redrawCursorWindow(); }},
    {keyAltF8, [] { blockCopy(); redrawCursorWindow(); }},
    {keyAltF10, [] { blockScreen(); writeMenuText(); }},
};

// The command-line file, opened by its full name; fileName keeps what fits.
void loadStartFile(const char* path) {
    std::snprintf(fileName, sizeof fileName, "%s", path);
    std::FILE* file = openForReading(path);
    // The program goes on with the empty sheet, and fileName keeps the name that was asked for.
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

void startProgram(int argc, char** argv) {
    detectVideo();
    clearSheet();
    initTabStops();
    lastRow = 0;
    // Comes before loadStartFile, whose message on row 5 would otherwise be wiped. drawKeyMenu
    // later repaints only rows 0 to 4, so the message outlasts it.
    clearScreen();
    setAttr(attrNormal);
    if (argc == 2) loadStartFile(argv[1]);
    runFlag = 'y';
}

void outerLoop() {
    while (runFlag != 'n') {
        editorLoop();
        fileMenu();
    }
}

void editorLoop() {
    drawKeyMenu();
    resetEntryState();
    showPosition();
    setCursor(5, 0);
    do {
        lastKey = readKey();
        // A 0 announces an extended key, whose scan code is the next value read. That code is not
        // stored in lastKey, so one that happened to be 27 would not pass for ESC.
        if (lastKey == 0)
            runKey(extendedKeys, readKey());
        else
            plainKey(lastKey);
        refresh();
    } while (lastKey != 27);
}

}  // namespace kritzl
