// The bytes of a sheet file or of a UTF-8 text picture, encoded into a
// buffer the caller provides: no allocation, no lock, no stdio, so that a
// crash handler may use it too.
#pragma once
#include <cstddef>

#include "sheet.h"

namespace kritzl {

// How a UTF-8 file was written, so that writing it back keeps its bytes.
// The default is the form of a new file: LF, no byte-order mark.
struct FileForm {
    bool crLf = false;           // lines end in CR LF, else in LF
    bool byteOrderMark = false;  // the file starts with EF BB BF
    bool operator==(const FileForm&) const = default;
};

// The most bytes one cell becomes in a file: the longest UTF-8 glyph.
constexpr std::size_t maxCellBytes = 3;
constexpr std::size_t byteOrderMarkBytes = 3;
// The mark, then every row full, each ended by CR LF.
constexpr std::size_t maxSheetBytes = byteOrderMarkBytes + sheetRows * (sheetCols * maxCellBytes + 2);

// Rows 0..lastRow of ws as CR LF lines, trailing blanks dropped, into out
// (room for maxSheetBytes); returns the byte count. The codes 10, 13 and 26,
// which would end a line or the file on the next load, become blanks.
std::size_t encodeSheet(const Worksheet& ws, char* out);
// The same rows as UTF-8 text in the form's line ends, the form's mark
// first: every cell its code page 437 glyph, 0 a blank like 32, trailing
// blanks dropped.
std::size_t encodeUtf8Sheet(const Worksheet& ws, FileForm form, char* out);
// The block's rows as UTF-8 lines ended by LF, glyphs and trailing blanks
// as above; an empty block (its corners the wrong way round) writes nothing.
std::size_t encodeUtf8Block(const Worksheet& ws, const BlockCorners& block, char* out);

}  // namespace kritzl
