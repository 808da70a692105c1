// Sheet file bytes: CP437 cells as they are, CR LF after every row.
#include "sheetbytes.h"

#include <cstdint>

namespace kritzl {

namespace {

constexpr std::uint8_t endMark = 0x1A;

// A cell as the file holds it: the codes that would end a line or the file
// when it is read again become blanks, as the reader would have left them.
std::uint8_t fileByte(std::uint8_t cell) {
    return cell == '\n' || cell == '\r' || cell == endMark ? ' ' : cell;
}

// The one place where a cell turns into bytes. A UTF-8 form of the file
// would copy the cell's glyph here from a static table made before the
// program runs, so that it still needs no allocation.
std::size_t putCell(std::uint8_t cell, char* out) {
    *out = static_cast<char>(fileByte(cell));
    return 1;
}

}  // namespace

std::size_t encodeSheet(const Worksheet& ws, char* out) {
    std::size_t length = 0;
    for (int row = 0; row <= ws.lastRow && row < sheetRows; ++row) {
        int last = sheetCols - 1;
        while (last >= 0 && fileByte(ws.sheet[row][last]) == ' ') --last;
        for (int col = 0; col <= last; ++col) length += putCell(ws.sheet[row][col], out + length);
        out[length++] = '\r';
        out[length++] = '\n';
    }
    return length;
}

}  // namespace kritzl
