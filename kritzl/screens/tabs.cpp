// The tab screen, where tab stops are set and kept in tab files, and the
// merge command that reads a prompted text into the marked rows.
#include "tabs.h"

#include "cp437.h"
#include "fileformat.h"
#include "filemenu.h"
#include "help.h"
#include "keys.h"
#include "language.h"
#include "loadprompt.h"
#include "prompts.h"
#include "safesave.h"
#include "screen.h"
#include "sheet.h"
#include "sheetfile.h"
#include "sheetmouse.h"
#include "sheetscreen.h"
#include "sheetwindow.h"
#include "tabfile.h"
#include "undo.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace kritzl {

// Keeps the editor's table of tab stops and its printed form, the tab line, in step while a key
// loop runs on the sheet. Entering builds the line from the table and resets the entry index;
// Enter then stores the cursor column at that index, and Tab and Shift+Tab choose another entry.
// Loading fills the table from a file's line, and saving writes the line out. The loop ends on Esc
// or after an accepted merge, and the editor's menu and window are then drawn again.
TabScreenState tabScreenState;

namespace {

constexpr int tabLineRow = 3;

constexpr MenuItem tabMenu[] = {
    {N_("Tab-Positionen ändern   CR"), 1, 2, enterKey},
    {N_("Tab-Positionen einlesen  F2"), 1, 32, extended(keyF2)},
    {N_("Hilfe F1"), 1, 70, extended(keyF1)},
    {N_("Tab-Positionen sichern  F10"), 2, 2, extended(keyF10)},
    {N_("Mischfunktion         AltF2"), 2, 32, extended(keyAltF2)},
    {N_("zurück ESC"), 2, 68, escKey},
};

void showTabLine() {
    gotoCell(tabLineRow, 1);
    putText(tabScreenState.tabLine);
}

void setTabStop() {
    int full = 0;
    // Entry 0 starts a new table: all old stops go first, so the whole line has to be rewritten
    // and not just one field.
    if (tabScreenState.nextIndex == 0) {
        for (std::int16_t& stop : editor.tabStops) stop = unusedTabStop;
        full = 1;
    }
    editor.tabStops[tabScreenState.nextIndex] = editor.cursorCol;
    // A stop left of its predecessor is sorted into place. With 10 and 20 set, Enter at column 5
    // gives 5, 10, 20, and as several fields have moved, the full line is written.
    if (tabScreenState.nextIndex > 0 && editor.tabStops[tabScreenState.nextIndex] < editor.tabStops[tabScreenState.nextIndex - 1]) full = sortTabStops();
    if (full)
        writeTabLine(tabScreenState.tabLine);
    else
        writeTabField(tabScreenState.tabLine, tabScreenState.nextIndex);
    showTabLine();
    // After the last entry the index wraps to 0, so the next Enter clears the table and begins
    // again.
    tabScreenState.nextIndex = std::int16_t((tabScreenState.nextIndex + 1) % tabStopCount);
}

void loadTabFile() {
    std::FILE* file = promptFileToRead(tabScreenState.tabFileName);
    // Without a file the table, the line and the index stay as they were.
    if (!file) return;
    if (readTabLine(file, tabScreenState.tabLine)) {
        tabStopsFromLine(tabScreenState.tabLine);
        // Shown and saved again as the table it gave, so that a file not
        // of the tab-file form cannot show stops the table does not hold.
        writeTabLine(tabScreenState.tabLine);
    }
    std::fclose(file);
    // The next Enter replaces the loaded stops with a new table, unless Tab or Shift+Tab picks a
    // later entry first.
    tabScreenState.nextIndex = 0;
    showTabLine();
}

void saveTabFile() {
    promptFileToWrite(tabScreenState.tabFileName, [](const char* name) {
        return saveFile(name, std::string_view(tabScreenState.tabLine, std::strlen(tabScreenState.tabLine)));
    });
}

void tabAtTab() { tabScreenState.nextIndex = std::int16_t(nextTabStop()); }
void tabAtShiftTab() { tabScreenState.nextIndex = std::int16_t(previousTabStop()); }

// The window is cleared and drawn afresh from the sheet after the help.
void tabHelp() {
    showTabHelp();
    setAttr(attrNormal);
    scrollUp(sheetWindow.rect(), sheetWindow.rows - 1, attrNormal);
    redrawCursorWindow();
}

// A merge that took place ends the screen.
Outcome mergeFromTabScreen() {
    beginChange(sheetWindow.screenRow);
    // The merge prompt shares its name buffer with the tab file prompts.
    const bool merged = mergeCommand(tabScreenState.tabFileName) == 1;
    endChange(ChangeKind::other, sheetWindow.screenRow);
    return merged ? Outcome::leave : Outcome::stay;
}

constexpr KeyAction tabKeys[] = {
    {enterKey, stays<setTabStop>},
    {tabKey, stays<tabAtTab>},
    {escKey, leave},
    {extended(keyShiftTab), stays<tabAtShiftTab>},
    {extended(keyF1), stays<tabHelp>},
    {extended(keyF2), stays<loadTabFile>},
    {extended(keyF10), stays<saveTabFile>},
    {extended(keyAltF2), mergeFromTabScreen},
    {extended(keyAltS), stays<saveToEditedFile>},
};

void enterTabScreen() {
    writeTabLine(tabScreenState.tabLine);
    showKeyMenu(tabMenu);
    showTabLine();
    showCursor();
    tabScreenState.nextIndex = 0;
}

}  // namespace

std::span<const MenuItem> tabMenuItems() { return tabMenu; }

bool tabScreenBinds(Key key) { return sheetScreenBinds(tabKeys, key); }

void tabScreen() {
    enterTabScreen();
    runSheetScreen(tabKeys, tabMenuItems, sheetMouse);
    restoreEditorKeyMenu();
    redrawCursorWindow();
}

// Exchange sort, ascending: after pass i the smallest remaining stop stands at i. 8, 16, 4 becomes
// 4, 16, 8 and then 4, 8, 16. Returns 1 if anything was swapped, else 0; equal stops stay put.
int sortTabStops() {
    int changed = 0;
    for (int i = 0; i < tabStopCount - 1; ++i) {
        for (int j = i + 1; j < tabStopCount; ++j) {
            if (editor.tabStops[j] < editor.tabStops[i]) {
                std::swap(editor.tabStops[i], editor.tabStops[j]);
                changed = 1;
            }
        }
    }
    return changed;
}

int mergeCommand(char* name) {
    return promptLoad(name, [](const char* path) { return mergeFrom(path, fileRun); }).accepted() ? 1 : 0;
}

}  // namespace kritzl
