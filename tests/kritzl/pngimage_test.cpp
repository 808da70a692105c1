// The PNG image, decoded again by libpng: its size, its pixels against the
// console font's glyphs, its colours, and the same bytes on every run.
#include "pngimage.h"

#include <gtest/gtest.h>

#include <string>

#include "image_pictures.h"
#include "named_cases.h"
#include "png_decode.h"

namespace kritzl {
namespace {

using test::decodePng;
using test::pictureOf;
using test::DecodedPng;

// Draws small pictures with pictureAsPng, decodes the bytes with decodePng and compares the result
// with the picture's cells and the font. SetUp loads the installed console font anew for each
// test; its assertion is fatal, so a test body runs only with a font in place. The size and pixel
// tests are parameterized over this fixture, while the single tests use it directly.
class PngImage : public testing::Test {
protected:
    void SetUp() override {
        FontLoading loading = loadPsfFont(findConsoleFont().value_or(""));
        ASSERT_TRUE(loading.font) << "no console font of code page 437 installed (Debian: console-data)";
        font = std::move(*loading.font);
    }
    PsfFont font;
};

struct SizeCase {
    const char* name;
    std::string_view text;
    int scale;
    int cols, rows;
};

// SizeCase only holds a string_view of its text, so this string has to live at namespace scope. 1
// + 78 + 1 characters make the full 80 columns.
const std::string fullRow = "x" + std::string(78, ' ') + "y\n";

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class PngSize : public PngImage, public testing::WithParamInterface<SizeCase> {};

TEST_P(PngSize, IsTheUsedCellsTimesTheGlyphAndTheScale) {
    const SizeCase& c = GetParam();
    const DecodedPng png = decodePng(pictureAsPng(pictureOf(c.text), font, {c.scale, Palette::screen}));
    ASSERT_TRUE(png.ok);
    // A glyph is 8 by 16 pixels: "abc" over "d" at scale 3 gives 3 * 8 * 3 = 72 by 2 * 16 * 3 =
    // 96.
    EXPECT_EQ(png.width, c.cols * 8 * c.scale);
    EXPECT_EQ(png.height, c.rows * 16 * c.scale);
}

// In WidestRowCounts the leading blanks count and the trailing ones do not, so the third row is 2
// + 3 = 5 wide; the empty row above it stays because a used row follows.
INSTANTIATE_TEST_SUITE_P(Pictures, PngSize,
                         testing::Values(SizeCase{"OneCell", "A\n", 1, 1, 1},
                                         SizeCase{"WidestRowCounts", "ab\n\n  \u2554\u2550\u2557   \n", 1, 5, 3},
                                         SizeCase{"TrailingEmptyRowsDropped", "x\n\n   \n\n", 1, 1, 1},
                                         SizeCase{"BlankPictureIsOneCell", "\n\n", 1, 1, 1},
                                         SizeCase{"Scaled", "abc\nd\n", 3, 3, 2},
                                         SizeCase{"LargestScale", "a\n", 8, 1, 1},
                                         SizeCase{"FullRowOfEighty", fullRow, 2, 80, 1}),
                         test::caseName);

struct ColorCase {
    const char* name;
    Palette palette;
    std::uint32_t ink, background;
};

void PrintTo(const ColorCase& c, std::ostream* os) {
    *os << c.name;
}

class PngPixels : public PngImage, public testing::WithParamInterface<std::tuple<ColorCase, int>> {};

// Every pixel of every cell is its glyph's bitmap, enlarged.
TEST_P(PngPixels, CellsAreTheirGlyphs) {
    const auto& [colors, scale] = GetParam();
    // Two rows of three cells, the first cell of the second row blank, so pure background is
    // compared too.
    const Worksheet ws = pictureOf("\u2554A\u263A\n \u2593\u00DF\n");
    const DecodedPng png = decodePng(pictureAsPng(ws, font, {scale, colors.palette}));
    ASSERT_TRUE(png.ok);
    ASSERT_EQ(png.width, 3 * 8 * scale);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const int glyph = glyphFor(font, ws.sheet[row][col]);
            // Counted per cell so that a wrong glyph gives one failure instead of up to 3200, the
            // pixels of a cell at scale 5.
            int wrong = 0;
            for (int y = 0; y < 16 * scale; ++y)
                for (int x = 0; x < 8 * scale; ++x) {
                    // Integer division maps each square of scale by scale pixels to one font
                    // pixel: at scale 5, x from 0 to 4 reads font column 0 and x = 39 reads column
                    // 7.
                    const std::uint32_t expected = inkAt(font, glyph, x / scale, y / scale) ? colors.ink : colors.background;
                    wrong += png.pixel(col * 8 * scale + x, row * 16 * scale + y) != expected;
                }
            EXPECT_EQ(wrong, 0) << "cell " << row << "," << col;
        }
}

// Each parameter is a tuple without a name member, so caseName does not fit; the names are joined
// here, as in "ScreenScale2".
INSTANTIATE_TEST_SUITE_P(
    ColorsAndScales, PngPixels,
    testing::Combine(testing::Values(ColorCase{"Screen", Palette::screen, 0xAAAAAA, 0x000000},
                                     ColorCase{"Paper", Palette::paper, 0x000000, 0xFFFFFF}),
                     testing::Values(1, 2, 5)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "Scale" + std::to_string(std::get<1>(info.param)); });

// The corner of ╔ where the font draws it: the two strokes of its top line.
TEST_F(PngImage, DoubleCornerShowsTheFontsStrokes) {
    // The expected strokes are written out, so this test does not depend on inkAt as the pixel
    // comparison does. On paper the ink is black, hence the comparison with 0.
    const DecodedPng png = decodePng(pictureAsPng(pictureOf("\u2554\n"), font, {1, Palette::paper}));
    ASSERT_TRUE(png.ok);
    std::string row5, row7;
    for (int x = 0; x < 8; ++x) {
        row5 += png.pixel(x, 5) == 0 ? '#' : '.';
        row7 += png.pixel(x, 7) == 0 ? '#' : '.';
    }
    EXPECT_EQ(row5, "..######");
    EXPECT_EQ(row7, "..##.###");
}

TEST_F(PngImage, SameBytesEveryRunAndNoChunkThatChanges) {
    const Worksheet ws = pictureOf("\u250C\u2500\u2510 Datei\n\u2514\u2500\u2518\n");
    const std::string first = pictureAsPng(ws, font, {2, Palette::screen});
    EXPECT_EQ(pictureAsPng(ws, font, {2, Palette::screen}), first);
    // The exact list also rules out optional chunks such as a time stamp, which could differ
    // between two runs.
    EXPECT_EQ(test::chunkNames(first), (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
}

TEST_F(PngImage, MissingGlyphIsTheFirstCodeTheFontLacks) {
    const Worksheet ws = pictureOf("ab\u2554\n\n\u263A\n");
    EXPECT_EQ(missingGlyph(ws, font), std::nullopt);
    PsfFont lacking = font;
    // Erasing the mapping is enough to make the font lack the character; this is a copy, so the
    // fixture's font stays whole.
    lacking.glyphIndex.erase(U'\u263A');
    EXPECT_EQ(missingGlyph(ws, lacking), 1);
    lacking.glyphIndex.erase(U'\u2554');
    // Now codes 1 and 201 are both lacking. 201 is reported because ╔ stands in row 0 and ☺ in row
    // 2: the order is that of the picture, not of the codes.
    EXPECT_EQ(missingGlyph(ws, lacking), 201);
    PsfFont unused = font;
    unused.glyphIndex.erase(U'\u2593');
    EXPECT_EQ(missingGlyph(ws, unused), std::nullopt) << "a code the picture does not use is no obstacle";
}

}  // namespace
}  // namespace kritzl
