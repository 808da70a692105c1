// Console fonts of the Linux kind (PSF 1 and 2, gzip-compressed or not)
// with their Unicode tables, and the search for one that draws every code
// of code page 437.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kritzl {

struct PsfFont {
    int width = 0;              // pixels of a glyph's row
    int height = 0;             // rows of a glyph
    int rowBytes = 0;           // bytes of one glyph row, leftmost pixel in the top bit
    std::vector<std::uint8_t> bitmaps;             // every glyph, height * rowBytes bytes each
    std::unordered_map<char32_t, int> glyphIndex;  // from the Unicode table
};

struct FontLoading {
    std::optional<PsfFont> font;
    std::string error;  // German (translated where it is shown), when there is no font
};

// The font in `path`, gzip-compressed or not; a file that is no PSF font,
// is cut short or has no Unicode table gives the reason instead.
FontLoading loadPsfFont(const std::string& path);
// The same for a font's unpacked bytes.
FontLoading readPsfFont(std::string_view bytes);

// The glyph that draws a code page 437 code (0 as the blank), or -1.
int glyphFor(const PsfFont& font, std::uint8_t code);
// The bytes of the glyph's row y, and whether pixel x of such a row is ink.
inline const std::uint8_t* glyphRow(const PsfFont& font, int glyph, int y) {
    return font.bitmaps.data() + (static_cast<std::size_t>(glyph) * font.height + y) * font.rowBytes;
}
inline bool inkIn(const std::uint8_t* row, int x) {
    return (row[x / 8] >> (7 - x % 8)) & 1;
}
inline bool inkAt(const PsfFont& font, int glyph, int x, int y) {
    return inkIn(glyphRow(font, glyph, y), x);
}
// The first code of 1..255 that the font cannot draw.
std::optional<std::uint8_t> firstMissingCode(const PsfFont& font);

// Where console fonts of 8 x 16 pixels that cover code page 437 are found,
// in the order they are tried.
extern const std::array<const char*, 4> consoleFontPaths;
// The first of those that loads and draws all 255 codes.
std::optional<std::string> findConsoleFont();

}  // namespace kritzl
