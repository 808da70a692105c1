// Sheet file bytes: CP437 cells as they are, CR LF after every row; or the
// cells' UTF-8 glyphs in the line ends of the file being edited.
#include "sheetbytes.h"

#include <cstdint>
#include <cstring>

#include "cp437.h"

namespace kritzl {

namespace {

constexpr std::uint8_t endMark = 0x1A;
constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

enum class Encoding { sheetFile, utf8 };

// A cell as a sheet file holds it: the codes that would end a line or the
// file when it is read again become blanks, as the reader would have left
// them.
std::uint8_t fileByte(std::uint8_t cell) {
    return cell == '\n' || cell == '\r' || cell == endMark ? ' ' : cell;
}

// What a save leaves out at the end of a row.
bool isBlank(Encoding encoding, std::uint8_t cell) {
    return encoding == Encoding::sheetFile ? fileByte(cell) == ' ' : cell == ' ' || cell == 0;
}

// The one place where a cell turns into bytes; the glyphs come from a
// static table, so that this needs no allocation either way.
std::size_t putCell(Encoding encoding, std::uint8_t cell, char* out) {
    if (encoding == Encoding::sheetFile) {
        *out = static_cast<char>(fileByte(cell));
        return 1;
    }
    const Utf8Glyph& glyph = utf8Glyph(cell);
    std::memcpy(out, glyph.bytes, glyph.length);
    return glyph.length;
}

// The rows and columns of `cells`, each row's trailing blanks dropped.
std::size_t encodeCells(const Worksheet& ws, const BlockCorners& cells, Encoding encoding, bool crLf, char* out) {
    std::size_t length = 0;
    for (int row = cells.startRow; row <= cells.endRow; ++row) {
        int last = cells.endCol;
        while (last >= cells.startCol && isBlank(encoding, ws.sheet[row][last])) --last;
        for (int col = cells.startCol; col <= last; ++col) length += putCell(encoding, ws.sheet[row][col], out + length);
        if (crLf) out[length++] = '\r';
        out[length++] = '\n';
    }
    return length;
}

std::size_t encodeRows(const Worksheet& ws, Encoding encoding, bool crLf, char* out) {
    const int lastRow = ws.lastRow < sheetRows ? ws.lastRow : sheetRows - 1;
    const BlockCorners rows{.startCol = 0, .endCol = sheetCols - 1, .startRow = 0, .endRow = static_cast<std::int16_t>(lastRow)};
    return encodeCells(ws, rows, encoding, crLf, out);
}

}  // namespace

std::size_t encodeSheet(const Worksheet& ws, char* out) {
    return encodeRows(ws, Encoding::sheetFile, true, out);
}

std::size_t encodeUtf8Sheet(const Worksheet& ws, FileForm form, char* out) {
    std::size_t length = 0;
    if (form.byteOrderMark) {
        std::memcpy(out, byteOrderMark, byteOrderMarkBytes);
        length = byteOrderMarkBytes;
    }
    return length + encodeRows(ws, Encoding::utf8, form.crLf, out + length);
}

std::size_t encodeUtf8Block(const Worksheet& ws, const BlockCorners& block, char* out) {
    return encodeCells(ws, block, Encoding::utf8, false, out);
}

}  // namespace kritzl
