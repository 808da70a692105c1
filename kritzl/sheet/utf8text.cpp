// The worksheet as UTF-8 text, and UTF-8 text read into the worksheet with
// the reasons for refusing what a sheet file cannot hold.
#include "utf8text.h"

#include <cstdio>

#include "cp437.h"
#include "sheet.h"
#include "sheetfile.h"

namespace kritzl {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr int tabWidth = 8;

std::string codePoint(char32_t ch) {
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(ch));
    return number;
}

// The number, and the character itself as the text holds it.
std::string shown(char32_t ch, std::string_view utf8) {
    return codePoint(ch) + " \u201E" + std::string(utf8) + "\u201C";
}

std::string invalidByte(unsigned char byte) {
    char text[48];
    std::snprintf(text, sizeof text, "ung\u00FCltiges UTF-8 (Byte 0x%02X)", byte);
    return text;
}

// Why the character cannot stand in a cell; empty when it can. Control
// characters have no glyph, and the glyphs of the codes that a sheet file
// drops on reading would not come back.
std::string refusalOf(char32_t ch, std::string_view utf8) {
    if (ch < 0x20 || ch == 0x7F) return "Steuerzeichen " + codePoint(ch);
    const int code = unicodeToCp437(ch);
    if (code < 0) return shown(ch, utf8) + " fehlt in Codepage 437";
    if (!isSheetChar(code))
        return shown(ch, utf8) + " (Code " + std::to_string(code) + ") kann in einer Bilddatei nicht stehen";
    return {};
}

// One line of text into sheet row `row`. Blanks beyond column 80 are
// trailing blanks that a save drops anyway; anything else there is refused.
std::optional<TextRefusal> readLine(Worksheet& ws, int row, std::string_view line) {
    int col = 0;
    for (std::size_t pos = 0; pos < line.size();) {
        const std::size_t start = pos;
        const char32_t ch = nextUtf8(line, pos);
        auto refusal = [&](std::string reason) { return TextRefusal{row + 1, col + 1, std::move(reason)}; };
        if (ch == U'\t') {
            col = (col / tabWidth + 1) * tabWidth;
            continue;
        }
        if (ch == invalidUtf8) return refusal(invalidByte(static_cast<unsigned char>(line[start])));
        const std::string_view utf8 = line.substr(start, pos - start);
        if (std::string reason = refusalOf(ch, utf8); !reason.empty()) return refusal(reason);
        if (ch != U' ') {
            if (col >= sheetCols) return refusal("breiter als 80 Spalten: " + shown(ch, utf8));
            ws.sheet[row][col] = static_cast<std::uint8_t>(unicodeToCp437(ch));
        }
        ++col;
    }
    return std::nullopt;
}

}  // namespace

std::string sheetAsUtf8(const Worksheet& ws) {
    std::string text;
    for (int row = 0; row <= ws.lastRow; ++row) {
        const auto cells = reinterpret_cast<const char*>(ws.sheet[row]);
        text += fromCp437(std::string_view(cells, lastUsedCol(ws, row) + 1));
        text += '\n';
    }
    return text;
}

std::optional<TextRefusal> readUtf8Picture(std::string_view text, Worksheet& ws) {
    clearCells(ws);
    ws.lastRow = -1;
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    int row = 0;
    while (!text.empty()) {
        if (row == sheetRows) return TextRefusal{row + 1, 1, "mehr als 72 Zeilen (max. 1 Seite)"};
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (auto refusal = readLine(ws, row, line)) return refusal;
        ws.lastRow = static_cast<std::int16_t>(row++);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return std::nullopt;
}

}  // namespace kritzl
