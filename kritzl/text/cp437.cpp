// The glyph of every code page 437 character, and the way back for typed text.
#include "cp437.h"

namespace kritzl {

namespace {

// Indexed by code: 16 codes a line, as the code page is usually printed.
// Code 0 shows as a blank like 32; 1..31 and 127 are the PC's graphic glyphs.
constexpr char32_t glyphs[257] =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./"
    U"0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNO"
    U"PQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmno"
    U"pqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// Beside each glyph above, its stand-in in printable ASCII: lines - = |,
// corners, T pieces and crosses +, shades and full block #, the half blocks
// _ - | by the side they fill, letters their base letter (ß as s).
constexpr char asciiForms[257] =
    " ???????????????"
    "????????????????"
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO"
    "PQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmno"
    "pqrstuvwxyz{|}~?"
    "CueaaaaceeeiiiAA"
    "EaAooouuyOU????f"
    "aiounNao????????"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#_||-"
    "?s??????????????"
    "??????????????? ";

constexpr Utf8Glyph utf8Of(char32_t ch) {
    if (ch < 0x80) return {{static_cast<char>(ch)}, 1};
    if (ch < 0x800)
        return {{static_cast<char>(0xC0 | (ch >> 6)), static_cast<char>(0x80 | (ch & 0x3F))}, 2};
    return {{static_cast<char>(0xE0 | (ch >> 12)), static_cast<char>(0x80 | ((ch >> 6) & 0x3F)),
             static_cast<char>(0x80 | (ch & 0x3F))},
            3};
}

struct Utf8Glyphs {
    Utf8Glyph of[256];
};

constexpr bool allInTheBmp() {
    for (char32_t ch : glyphs)
        if (ch > 0xFFFF) return false;
    return true;
}
static_assert(allInTheBmp(), "a glyph beyond the BMP needs a fourth byte");

constexpr Utf8Glyphs makeUtf8Glyphs() {
    Utf8Glyphs table{};
    for (int code = 0; code < 256; ++code) table.of[code] = utf8Of(glyphs[code]);
    return table;
}

constexpr Utf8Glyphs utf8Glyphs = makeUtf8Glyphs();

// The smallest character that needs each sequence length, against overlong forms.
constexpr char32_t shortestFor[] = {0, 0x80, 0x800, 0x10000};

bool isScalarValue(char32_t ch) {
    return ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF);
}

}  // namespace

std::size_t utf8SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
}

char32_t nextUtf8(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos++);
    const int extra = static_cast<int>(utf8SequenceLength(lead)) - 1;
    if (extra < 0) return invalidUtf8;
    char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return invalidUtf8;
        ch = (ch << 6) | (byte(pos++) & 0x3F);
    }
    return ch >= shortestFor[extra] && isScalarValue(ch) ? ch : invalidUtf8;
}

char32_t cp437ToUnicode(std::uint8_t code) {
    return glyphs[code];
}

const Utf8Glyph& utf8Glyph(std::uint8_t code) {
    return utf8Glyphs.of[code];
}

char cp437ToAscii(std::uint8_t code) {
    return asciiForms[code];
}

int unicodeToCp437(char32_t ch) {
    if (ch < 0x80) return static_cast<int>(ch);
    for (int code = 1; code < 256; ++code)
        if (glyphs[code] == ch) return code;
    return -1;
}

std::string toCp437(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        int code = unicodeToCp437(nextUtf8(utf8, pos));
        if (code >= 0) out += static_cast<char>(code);
    }
    return out;
}

std::string toCp437Cells(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t ch = nextUtf8(utf8, pos);
        const int code = ch < 0x20 || ch == 0x7F ? -1 : unicodeToCp437(ch);
        out += code >= 0 ? static_cast<char>(code) : '?';
    }
    return out;
}

std::string fromCp437(std::string_view cp437) {
    std::string out;
    for (char c : cp437) {
        const Utf8Glyph& glyph = utf8Glyph(static_cast<std::uint8_t>(c));
        out.append(glyph.bytes, glyph.length);
    }
    return out;
}

std::string toAscii(std::string_view cp437) {
    std::string out;
    for (char c : cp437) out += cp437ToAscii(static_cast<std::uint8_t>(c));
    return out;
}

}  // namespace kritzl
