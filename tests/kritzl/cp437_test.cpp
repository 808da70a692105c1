// The CP437 glyph table, checked against the system's own converter.
#include "cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cwchar>

namespace kritzl {
namespace {

TEST(Cp437, UpperHalfMatchesIconv) {
    iconv_t cd = iconv_open("UTF-32LE", "CP437");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "no CP437 converter on this system";
    for (int code = 128; code < 256; ++code) {
        char in = static_cast<char>(code);
        char32_t out = 0;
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
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp437ToUnicode(static_cast<std::uint8_t>(code)))), 1) << code;
    std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, EveryGlyphMapsBackToItsCode) {
    for (int code = 1; code < 256; ++code)
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code))), code) << code;
    EXPECT_EQ(unicodeToCp437(U'€'), -1);
    EXPECT_EQ(unicodeToCp437(U'\n'), 10);
}

TEST(Cp437, TextsConvertBothWays) {
    EXPECT_EQ(toCp437("Größe ═╬░"), "Gr\x94\xE1" "e \xCD\xCE\xB0");
    EXPECT_EQ(toCp437("a€b\xFF"), "ab");  // missing and malformed characters are dropped
    EXPECT_EQ(fromCp437("\x01 \xDB"), "☺ █");
}

}  // namespace
}  // namespace kritzl
