// The tab screen, tab files and merging a text into the marked rows of a form.
#pragma once
#include <cstdio>

namespace kritzl {

void tabScreen();
int sortTabStops();
int mergeCommand(char* name);
void mergeFile(std::FILE* file);
int takeMarkedRow(int from);

}  // namespace kritzl
