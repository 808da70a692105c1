// The bytes of a sheet file, encoded into a buffer the caller provides: no
// allocation, no lock, no stdio, so that a crash handler may use it too.
#pragma once
#include <cstddef>

#include "sheet.h"

namespace kritzl {

// The most bytes one cell becomes in a file. A UTF-8 form of the file would
// raise this to the longest glyph of its table (3 bytes).
constexpr std::size_t maxCellBytes = 1;
// Every row full, each ended by CR LF.
constexpr std::size_t maxSheetBytes = sheetRows * (sheetCols * maxCellBytes + 2);

// Rows 0..lastRow of ws as CR LF lines, trailing blanks dropped, into out
// (room for maxSheetBytes); returns the byte count. The codes 10, 13 and 26,
// which would end a line or the file on the next load, become blanks.
std::size_t encodeSheet(const Worksheet& ws, char* out);

}  // namespace kritzl
