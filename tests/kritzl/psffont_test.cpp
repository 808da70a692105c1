// Console fonts: the one the system ships for code page 437, and small
// fonts of both PSF versions made here, plain and gzip-compressed, with
// the refusals of files that are no usable font.
#include "psffont.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "named_cases.h"
#include "psf_fonts.h"
#include "temp_dir.h"

namespace kritzl {
namespace {

using test::le32;
using test::psf1Font;
using test::psf2Font;
using test::psf2FontWithAStrayByte;
using test::TempDir;

// Compresses by way of a file in `dir` and gives back that file's bytes, so that a case can store
// them under a name of its choice.
std::string gzipped(const TempDir& dir, const std::string& bytes) {
    const std::string path = dir.file("font.gz");
    gzFile file = gzopen(path.c_str(), "wb");
    gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size()));
    // Closing writes out the rest of the data and the gzip trailer; read any earlier, the file
    // would be incomplete.
    gzclose(file);
    return dir.read("font.gz");
}

TEST(ConsoleFont, TheSystemsFontDrawsEveryCodeInEightBySixteen) {
    const std::optional<std::string> path = findConsoleFont();
    // Stops here without a font, since the next line dereferences the path.
    ASSERT_TRUE(path) << "no console font of code page 437 installed (Debian: console-data)";
    const FontLoading loading = loadPsfFont(*path);
    ASSERT_TRUE(loading.font) << loading.error;
    EXPECT_EQ(loading.font->width, 8);
    EXPECT_EQ(loading.font->height, 16);
    EXPECT_EQ(firstMissingCode(*loading.font), std::nullopt);
}

// The PC's ╔ as the VGA font draws it: its rows 5 to 8.
TEST(ConsoleFont, TheSystemsFontHasThePcGlyphs) {
    // Without an installed font the empty path fails to load, and the assertion below ends the
    // test with the loader's message.
    const FontLoading loading = loadPsfFont(findConsoleFont().value_or(""));
    ASSERT_TRUE(loading.font) << loading.error;
    const char* rows[] = {"..######", "..##....", "..##.###", "..##.##."};
    const int glyph = glyphFor(*loading.font, 201);
    // A code without a glyph gives -1, which must not go on to inkAt as a glyph number.
    ASSERT_GE(glyph, 0);
    for (int y = 0; y < 4; ++y) {
        std::string shown;
        for (int x = 0; x < 8; ++x) shown += inkAt(*loading.font, glyph, x, 5 + y) ? '#' : '.';
        EXPECT_EQ(shown, rows[y]) << "row " << 5 + y;
    }
}

// `bytes` is the plain font even when `compressed` is set; the test packs it itself.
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
    // The packed font is stored as plain "font" too, so the loader has to know gzip by the content
    // and not by an ending.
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
    // Looks at the last row, where a wrong glyph size would show: glyph 1 has its one pixel in
    // column 1, and a misplaced start would read a neighbour's row.
    for (int glyph = 0; glyph < 3; ++glyph)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(inkAt(font, glyph, x, c.height - 1), x == glyph) << glyph << "," << x;
    // Code 0 is covered by the blank, so code 1 is the first that the table lacks.
    EXPECT_EQ(firstMissingCode(font), 1);
}

// The stray byte stands before glyph 0's end mark. Were the mark lost, 'B' would fall to glyph 0
// and the check for glyph 1 would fail.
INSTANTIATE_TEST_SUITE_P(Versions, FontFile,
                         testing::Values(FontCase{"Psf1", psf1Font(), false, 4},
                                         FontCase{"Psf1WithSequences", psf1Font(4), false, 4},
                                         FontCase{"Psf1Gzip", psf1Font(), true, 4},
                                         FontCase{"Psf2", psf2Font(), false, 5},
                                         FontCase{"Psf2Gzip", psf2Font(), true, 5},
                                         FontCase{"Psf2WithAStrayByte", psf2FontWithAStrayByte(), false, 5}),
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

// Both cuts fall within the bitmaps: PSF 1 has 4 + 256 * 4 = 1028 bytes before its table, PSF 2
// has 32 + 3 * 5 = 47. Offset 20 of the PSF 2 header holds the bytes per glyph; 7 contradicts 5
// rows of one byte each.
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
    // On Linux a directory can be opened for reading, so it needs a refusal of its own, apart from
    // the missing file.
    EXPECT_EQ(loadPsfFont(dir.path()).error, "keine gew\u00F6hnliche Datei");
}

}  // namespace
}  // namespace kritzl
