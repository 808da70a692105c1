// The CP437 glyph table, checked against the system's own converter, and
// the ASCII stand-ins beside it.
#include "cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cwchar>
#include <string>

namespace kritzl {
namespace {

// Checks the character tables code by code, in both directions and towards ASCII. The upper half
// is compared with iconv; the lower codes need a list of their own, because iconv takes those
// below 32 as control characters where this table has pictures. The ASCII tests then go by the
// glyphs that cp437ToUnicode returns. The locale is the one piece of shared state, set and put
// back by the width test.
TEST(Cp437, UpperHalfMatchesIconv) {
    iconv_t cd = iconv_open("UTF-32LE", "CP437");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "no CP437 converter on this system";
    for (int code = 128; code < 256; ++code) {
        char in = static_cast<char>(code);
        // iconv writes straight into this variable, which gives the right value on a little-endian
        // machine. Naming the byte order also keeps out the byte order mark that plain UTF-32 may
        // put first.
        char32_t out = 0;
        // iconv advances the pointers and lowers the counts it is given, so they are set up afresh
        // for each code.
        char* inp = &in;
        char* outp = reinterpret_cast<char*>(&out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        ASSERT_NE(iconv(cd, &inp, &inLeft, &outp, &outLeft), static_cast<std::size_t>(-1)) << code;
        EXPECT_EQ(static_cast<std::uint32_t>(cp437ToUnicode(static_cast<std::uint8_t>(code))),
                  static_cast<std::uint32_t>(out))
            << "code " << code;
    }
    iconv_close(cd);
}

TEST(Cp437, LowCodesAreThePcGlyphs) {
    const struct {
        int code;
        char32_t glyph;
    } cases[] = {{0, U' '}, {1, U'☺'}, {3, U'♥'}, {10, U'◙'}, {13, U'♪'}, {26, U'→'},
                 {27, U'←'}, {31, U'▼'}, {32, U' '}, {65, U'A'}, {126, U'~'}, {127, U'⌂'}};
    for (const auto& c : cases) EXPECT_EQ(cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.glyph) << c.code;
}

TEST(Cp437, EveryGlyphTakesOneTerminalColumn) {
    // wcwidth depends on LC_CTYPE and gives -1 for characters the locale does not know, as for
    // most of these glyphs under "C".
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp437ToUnicode(static_cast<std::uint8_t>(code)))), 1) << code;
    std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, EveryGlyphMapsBackToItsCode) {
    // Starts at 1 because codes 0 and 32 both show a blank, and a blank can map back to only one
    // of them.
    for (int code = 1; code < 256; ++code)
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code))), code) << code;
    EXPECT_EQ(unicodeToCp437(U'€'), -1);
    // The line feed maps to 10 although the glyph of code 10 is ◙, so both characters lead to the
    // same code.
    EXPECT_EQ(unicodeToCp437(U'\n'), 10);
}

TEST(Cp437, TextsConvertBothWays) {
    // The literal is split after \xE1 because the e would otherwise be read as a further hex
    // digit.
    EXPECT_EQ(toCp437("Größe ═╬░"), "Gr\x94\xE1" "e \xCD\xCE\xB0");
    EXPECT_EQ(toCp437("a€b\xFF"), "ab");  // missing and malformed characters are dropped
    EXPECT_EQ(fromCp437("\x01 \xDB"), "☺ █");
}

TEST(Cp437Ascii, EveryCodeHasOnePrintableAsciiCharacter) {
    std::string all;
    for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
    const std::string ascii = toAscii(all);
    // Stops here on a wrong length, as the loop below indexes by code - 1 up to 254.
    ASSERT_EQ(ascii.size(), 255u);
    for (int code = 1; code < 256; ++code) {
        const char c = cp437ToAscii(static_cast<std::uint8_t>(code));
        EXPECT_EQ(ascii[code - 1], c) << code;
        EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "code " << code << " gives " << int(c);
    }
}

// Every box-drawing glyph by its shape, told from the glyph itself: the
// straight lines by their direction and weight, the rest join lines.
TEST(Cp437Ascii, LinesAndJunctionsByTheirShape) {
    int boxGlyphs = 0;
    for (int code = 1; code < 256; ++code) {
        const char32_t glyph = cp437ToUnicode(static_cast<std::uint8_t>(code));
        const char c = cp437ToAscii(static_cast<std::uint8_t>(code));
        if (glyph >= 0x20 && glyph < 0x7F) {
            EXPECT_EQ(c, static_cast<char>(glyph)) << "ASCII as it is: " << code;
        }
        // U+2500 to U+257F is Unicode's box-drawing block; shades and half blocks begin at U+2580.
        if (glyph < 0x2500 || glyph > 0x257F) continue;
        ++boxGlyphs;
        const char expected = glyph == U'─' ? '-' : glyph == U'═' ? '=' : glyph == U'│' || glyph == U'║' ? '|' : '+';
        EXPECT_EQ(c, expected) << "code " << code;
    }
    // The codes are 179 to 218. Without the count, a table that lost its box glyphs would pass the
    // loop unchecked.
    EXPECT_EQ(boxGlyphs, 40) << "single, double and mixed lines, corners, T pieces and crosses";
}

TEST(Cp437Ascii, BlocksLettersAndTheRest) {
    const struct {
        int code;
        char ascii;
    } cases[] = {
        {0xB0, '#'}, {0xB1, '#'}, {0xB2, '#'}, {0xDB, '#'},  // shades and the full block
        {0xDC, '_'}, {0xDF, '-'}, {0xDD, '|'}, {0xDE, '|'},  // half blocks: lower, upper, left, right
        {0x84, 'a'}, {0x8E, 'A'}, {0x94, 'o'}, {0x99, 'O'}, {0x81, 'u'}, {0x9A, 'U'}, {0xE1, 's'},
        {0x80, 'C'}, {0x87, 'c'}, {0x90, 'E'}, {0x98, 'y'}, {0xA4, 'n'}, {0xA5, 'N'}, {0x9F, 'f'},
        {1, '?'}, {7, '?'}, {26, '?'}, {127, '?'}, {0x9B, '?'}, {0xAB, '?'}, {0xE0, '?'}, {0xFE, '?'},
        {0xFF, ' '}, {' ', ' '}, {'~', '~'},
    };
    for (const auto& c : cases) EXPECT_EQ(cp437ToAscii(static_cast<std::uint8_t>(c.code)), c.ascii) << c.code;
}

}  // namespace
}  // namespace kritzl
