// The sheet screen: the key menus in their frame, the cursor's one-row moves
// with the window scrolling at its edges, and the feature screens' key step.
#include "sheetscreen.h"

#include <string>

#include "cp437.h"
#include "screenloop.h"
#include "sheet.h"

namespace kritzl {

namespace {

constexpr int menuWidth = 78;

struct MenuItem {
    int row, col;
    const char* text;  // UTF-8, as it reads on the screen
};

constexpr MenuItem editorMenuItems[] = {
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
const std::string& editorMenuText() {
    static const std::string text = [] {
        std::string t(3 * menuWidth, ' ');
        for (const MenuItem& item : editorMenuItems) {
            std::string cp = toCp437(item.text);
            t.replace((item.row - 1) * menuWidth + item.col - 1, cp.size(), cp);
        }
        return t;
    }();
    return text;
}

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

void showCursorPlace(Key, const KeyAction*) {
    showPosition();
    setCursor(editor.screenRow, editor.cursorCol);
}

}  // namespace

void showKeyMenuText(const char* text) {
    setAttr(attrInverse);
    frameText(keyMenuRect, text);
    setAttr(attrNormal);
}

void restoreEditorKeyMenu() {
    showKeyMenuText(editorMenuText().c_str());
    gotoCell(4, 2);
    putText("[ ]");
}

void drawEditorKeyMenu() {
    scrollUp(keyMenuRect, 0, attrInverse);
    drawDoubleFrame(keyMenuRect);
    restoreEditorKeyMenu();
}

void showCursorRow() {
    showRow(editor.cursorRow, editor.screenRow);
}

void stepDown() {
    if (editor.cursorRow == sheetRows - 1) return;
    ++editor.cursorRow;
    if (editor.screenRow == 24) {
        scrollUp(sheetWindowRect, 1, attrNormal);
        if (editor.cursorRow <= worksheet.lastRow) showCursorRow();
    } else {
        ++editor.screenRow;
    }
    if (editor.cursorRow > worksheet.lastRow) worksheet.lastRow = editor.cursorRow;
}

void stepUp() {
    if (editor.cursorRow == 0) return;
    --editor.cursorRow;
    if (editor.screenRow == 5) {
        scrollDown(sheetWindowRect, 1, attrNormal);
        showCursorRow();
    } else {
        --editor.screenRow;
    }
}

Outcome runSheetScreen(std::span<const KeyAction> screenKeys) {
    return runScreen(Screen<>{screenKeys, moveCursor, showCursorPlace});
}

}  // namespace kritzl
