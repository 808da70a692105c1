// The tab screen, tab files and merging a text into the marked rows of a form.
#pragma once
#include <cstdio>

namespace kritzl {

// The tab screen; it gives the editor's key menu and window back when it ends.
void tabScreen();
int sortTabStops();
int mergeCommand(char* name);
void mergeFile(std::FILE* file);
int takeMarkedRow(int from);
// The tab screen's own state at its start value.
void resetTabScreen();

}  // namespace kritzl
