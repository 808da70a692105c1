// The tab line: the 20 tab stops as the 78 characters that the tab screen
// shows and a tab file holds, written from the table and read back into it.
#pragma once
#include <cstdio>

namespace kritzl {

constexpr int tabLineLength = 78;
constexpr int unusedTabStop = 79;

// Field k (two digits at 4k, blanks after all but the last) from tabStops[k].
void writeTabField(char* line, int k);
// All 20 fields and the terminator after character 77.
void writeTabLine(char* line);
// The first line of a tab file, at most 78 bytes, into line (a buffer of 79).
// Returns false for an empty file, leaving line as it was.
bool readTabLine(std::FILE* file, char* line);
// Every entry from the number at offset 4k of the line; an entry whose offset
// holds no column 0..79 becomes unusedTabStop, so the cursor and merged text
// stay on the sheet whatever the file held.
void tabStopsFromLine(const char* line);

}  // namespace kritzl
