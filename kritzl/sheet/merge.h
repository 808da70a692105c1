// The merge reader: a text's lines put into the rows of the worksheet that
// a "$" marks, their "$"-separated fields at the tab stops.
#pragma once
#include <cstdio>

namespace kritzl {

struct Worksheet;

// Each line of the file into the next marked row, from the first; the mark
// is taken away. lastRow grows to the last row merged into.
void mergeFile(std::FILE* file);
// The same with the lines of a text read as UTF-8 (rows 0..lastRow of
// `text`), each its code page 437 cells as a line of a file would be.
void mergeText(const Worksheet& text);
// The first row from `from` on (up to lastRow) that holds a "$", with that
// "$" blanked; `from` itself when none does.
int takeMarkedRow(int from);

}  // namespace kritzl
