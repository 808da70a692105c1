// Sheet text files: reading a file into the worksheet, writing rows out.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "sheet.h"

namespace kritzl {

// A sheet file read into the cleared cells of ws and its lastRow; true when
// the file held more than 72 rows.
bool readSheet(std::FILE* file, Worksheet& ws);
// Rows 0..lastRow as CR LF lines, as one piece for the safe save. The codes
// 10, 13 and 26, which would end a line or the file on the next load, are
// written as blanks.
std::string sheetFileBytes(const Worksheet& ws);
std::int16_t isSheetChar(int ch);

// A line of 80 characters and its LF: the longest piece a sheet row takes.
constexpr int pieceBytes = 81;

// The next piece of a text file read as sheet files are read, which the tab
// file and the merge text are too: CR bytes are dropped wherever they stand,
// a 0x1A byte (or a read error) ends the file for this and every later read,
// and a piece ends after an LF (kept) or when it holds maxBytes bytes.
// Returns the piece's byte count and terminates it (piece has room for
// maxBytes + 1); at the end returns 0 and leaves piece as it was.
int readPiece(std::FILE* file, char* piece, int maxBytes);

// Opens a file to be read by those rules; nullptr when it cannot be opened
// or is not a regular file (or a link to one): a directory would pass for an
// empty file, and a pipe or a device could keep the editor waiting for ever.
std::FILE* openForReading(const char* name);

}  // namespace kritzl
