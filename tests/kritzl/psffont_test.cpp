// Console fonts: the one the system ships for code page 437, and small
// fonts of both PSF versions made here, plain and gzip-compressed, with
// the refusals of files that are no usable font.
#include "psffont.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "named_cases.h"
#include "temp_dir.h"

namespace kritzl {
namespace {

using test::TempDir;

// Glyph i of a made font: every row the byte 0x80 >> i (one pixel in
// column i), so that each glyph is told apart by its bitmap.
std::string glyphBitmaps(int count, int height) {
    std::string bits;
    for (int glyph = 0; glyph < count; ++glyph) bits.append(static_cast<std::size_t>(height), static_cast<char>(0x80 >> glyph));
    return bits;
}

std::string le16(unsigned v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

std::string le32(unsigned v) {
    return le16(v & 0xFFFF) + le16(v >> 16);
}

// PSF 1, 256 glyphs of 8 x 4 with a table: glyph 0 draws 'A' and U+2554
// (╔), glyph 1 'B' and, only as the start of a sequence, 'C'; glyph 2 ' '.
std::string psf1Font(unsigned char mode = 2) {
    std::string font = std::string("\x36\x04", 2) + static_cast<char>(mode) + '\x04' + glyphBitmaps(256, 4);
    font += le16('A') + le16(0x2554) + le16(0xFFFF);
    font += le16('B') + le16(0xFFFE) + le16('C') + le16(0x0301) + le16(0xFFFF);
    font += le16(' ') + le16(0xFFFF);
    for (int glyph = 3; glyph < 256; ++glyph) font += le16(0xFFFF);
    return font;
}

// PSF 2, 3 glyphs of 8 x 5, the same table in UTF-8.
std::string psf2Font(unsigned flags = 1) {
    std::string font = "\x72\xB5\x4A\x86" + le32(0) + le32(32) + le32(flags) + le32(3) + le32(5) + le32(5) + le32(8);
    font += glyphBitmaps(3, 5);
    if (flags & 1) font += "A\u2554\xFF" "B\xFE" "C\u0301\xFF" " \xFF";
    return font;
}

std::string gzipped(const TempDir& dir, const std::string& bytes) {
    const std::string path = dir.file("font.gz");
    gzFile file = gzopen(path.c_str(), "wb");
    gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size()));
    gzclose(file);
    return dir.read("font.gz");
}

TEST(ConsoleFont, TheSystemsFontDrawsEveryCodeInEightBySixteen) {
    const std::optional<std::string> path = findConsoleFont();
    ASSERT_TRUE(path) << "no console font of code page 437 installed (Debian: console-data)";
    const FontLoading loading = loadPsfFont(*path);
    ASSERT_TRUE(loading.font) << loading.error;
    EXPECT_EQ(loading.font->width, 8);
    EXPECT_EQ(loading.font->height, 16);
    EXPECT_EQ(firstMissingCode(*loading.font), std::nullopt);
}

// The PC's ╔ as the VGA font draws it: its rows 5 to 8.
TEST(ConsoleFont, TheSystemsFontHasThePcGlyphs) {
    const FontLoading loading = loadPsfFont(findConsoleFont().value_or(""));
    ASSERT_TRUE(loading.font) << loading.error;
    const char* rows[] = {"..######", "..##....", "..##.###", "..##.##."};
    const int glyph = glyphFor(*loading.font, 201);
    ASSERT_GE(glyph, 0);
    for (int y = 0; y < 4; ++y) {
        std::string shown;
        for (int x = 0; x < 8; ++x) shown += inkAt(*loading.font, glyph, x, 5 + y) ? '#' : '.';
        EXPECT_EQ(shown, rows[y]) << "row " << 5 + y;
    }
}

struct FontCase {
    const char* name;
    std::string bytes;
    bool compressed;
    int height;
};

void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.name;
}

class FontFile : public testing::TestWithParam<FontCase> {};

TEST_P(FontFile, ReadsGlyphsAndTable) {
    const TempDir dir;
    const FontCase& c = GetParam();
    const std::string path = dir.write("font", c.compressed ? gzipped(dir, c.bytes) : c.bytes);
    const FontLoading loading = loadPsfFont(path);
    ASSERT_TRUE(loading.font) << loading.error;
    const PsfFont& font = *loading.font;
    EXPECT_EQ(font.width, 8);
    EXPECT_EQ(font.height, c.height);
    EXPECT_EQ(glyphFor(font, 'A'), 0);
    EXPECT_EQ(glyphFor(font, 201), 0);  // ╔ through the code page's glyph
    EXPECT_EQ(glyphFor(font, 'B'), 1);
    EXPECT_EQ(glyphFor(font, 'C'), -1) << "a sequence's first character is no glyph of its own";
    EXPECT_EQ(glyphFor(font, 0), 2) << "code 0 shows as the blank";
    EXPECT_EQ(glyphFor(font, 'D'), -1);
    for (int glyph = 0; glyph < 3; ++glyph)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(inkAt(font, glyph, x, c.height - 1), x == glyph) << glyph << "," << x;
    EXPECT_EQ(firstMissingCode(font), 1);
}

INSTANTIATE_TEST_SUITE_P(Versions, FontFile,
                         testing::Values(FontCase{"Psf1", psf1Font(), false, 4},
                                         FontCase{"Psf1WithSequences", psf1Font(4), false, 4},
                                         FontCase{"Psf1Gzip", psf1Font(), true, 4},
                                         FontCase{"Psf2", psf2Font(), false, 5},
                                         FontCase{"Psf2Gzip", psf2Font(), true, 5}),
                         test::caseName);

struct RefusedCase {
    const char* name;
    std::string bytes;
    std::string error;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedFont : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFont, SaysWhy) {
    const TempDir dir;
    const FontLoading loading = loadPsfFont(dir.write("font", GetParam().bytes));
    EXPECT_FALSE(loading.font);
    EXPECT_EQ(loading.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFont,
    testing::Values(RefusedCase{"Text", "Hallo Welt\n", "keine PSF-Schrift"},
                    RefusedCase{"Empty", "", "keine PSF-Schrift"},
                    RefusedCase{"Psf1CutShort", psf1Font().substr(0, 500), "Schrift unvollst\u00E4ndig"},
                    RefusedCase{"Psf2CutShort", psf2Font().substr(0, 40), "Schrift unvollst\u00E4ndig"},
                    RefusedCase{"Psf1WithoutTable", psf1Font(0), "Schrift ohne Unicode-Tabelle"},
                    RefusedCase{"Psf2WithoutTable", psf2Font(0), "Schrift ohne Unicode-Tabelle"},
                    RefusedCase{"Psf2WrongGlyphSize", psf2Font().replace(20, 4, le32(7)), "keine PSF-Schrift"}),
    test::caseName);

TEST(RefusedFont, MissingFileOrDirectory) {
    const TempDir dir;
    EXPECT_EQ(loadPsfFont(dir.file("fehlt.psf")).error, "Datei nicht vorhanden");
    EXPECT_EQ(loadPsfFont(dir.path()).error, "keine gew\u00F6hnliche Datei");
}

}  // namespace
}  // namespace kritzl
