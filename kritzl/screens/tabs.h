// The tab screen, where tab stops are set and kept in tab files, and the
// merge command of the tab screen and the editor.
#pragma once
#include <cstdint>
#include <span>

#include "keys.h"
#include "menu.h"
#include "sheet.h"
#include "tabfile.h"

namespace kritzl {

// The tab screen; it gives the editor's key menu and window back when it ends.
void tabScreen();
// The tab screen's key menu as drawn, and whether the screen binds a key.
std::span<const MenuItem> tabMenuItems();
bool tabScreenBinds(Key key);
int sortTabStops();
int mergeCommand(char* name);
// The tab screen's own state, at its start value as declared.
struct TabScreenState {
    char tabLine[tabLineLength + 1] = {};  // the tab line as shown and saved
    char tabFileName[fileNameSize] = {};   // the name the prompt took
    std::int16_t nextIndex = 0;            // entry that the next Enter sets
};
extern TabScreenState tabScreenState;

}  // namespace kritzl
