// The SVG image: read back by libxml2 as XML, and rendered by a real SVG
// renderer (rsvg-convert) whose pixels show the strokes, their joins, the
// blocks, the shades and the text.
#include "svgimage.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "draw.h"
#include "image_pictures.h"
#include "named_cases.h"
#include "png_decode.h"
#include "temp_dir.h"

namespace kritzl {
namespace {

using test::boxAndText;
using test::DecodedPng;
using test::pictureOf;
using test::TempDir;

// The SVG rendered at one pixel a unit.
DecodedPng rendered(const std::string& svg) {
    const TempDir dir;
    const std::string in = dir.write("bild.svg", svg), out = dir.file("bild.png");
    // The renderer runs as a child process, which exec turns into rsvg-convert with the two file
    // names as arguments.
    const pid_t child = fork();
    if (child == 0) {
        execl(RSVG_CONVERT, "rsvg-convert", "--format=png", "-o", out.c_str(), in.c_str(), static_cast<char*>(nullptr));
        // Reached when exec fails. _exit ends the child at once, so it neither goes on with the
        // tests nor flushes the parent's buffered output a second time, and the nonzero status
        // tells the parent.
        _exit(127);
    }
    int status = 0;
    // The PNG is complete once the child has ended, so the wait must come before the file is read.
    waitpid(child, &status, 0);
    // EXPECT records the failure but goes on to the decoding, so callers check png.ok before they
    // read pixels.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "rsvg-convert failed";
    return test::decodePng(dir.read("bild.png"));
}

using XmlDocument = std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)>;

// Gives a null document when the text cannot be parsed, which the tests assert on first. The nodes
// found in it belong to the document and are valid as long as it lives. XML_PARSE_NONET keeps the
// parser off the network.
XmlDocument parsed(const std::string& svg) {
    return XmlDocument(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "bild.svg", nullptr, XML_PARSE_NONET),
                       xmlFreeDoc);
}

// An absent attribute reads as an empty string, the same as an empty one. libxml2 hands out a copy
// that the caller must free, so the text is taken over first.
std::string attribute(xmlNodePtr node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// The parser has already resolved the entities, so an escaped ampersand comes back as the plain
// character.
std::string content(xmlNodePtr node) {
    xmlChar* value = xmlNodeGetContent(node);
    std::string text = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

// Every element below `node` named `name`, in document order.
void collect(xmlNodePtr node, const std::string& name, std::vector<xmlNodePtr>& found) {
    // Goes depth first and adds an element before its descendants, which gives document order. The
    // starting node itself is not tested, so looking for the root's own name would not find the
    // root.
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        if (reinterpret_cast<const char*>(child->name) == name) found.push_back(child);
        collect(child, name, found);
    }
}

std::vector<xmlNodePtr> elements(const XmlDocument& doc, const std::string& name) {
    std::vector<xmlNodePtr> found;
    collect(xmlDocGetRootElement(doc.get()), name, found);
    return found;
}

TEST(SvgDocument, IsXmlWithTheTextEscapedAndAMonospaceFont) {
    const XmlDocument doc = parsed(pictureAsSvg(pictureOf(boxAndText), Palette::paper));
    ASSERT_TRUE(doc);
    xmlNodePtr root = xmlDocGetRootElement(doc.get());
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
    // The namespace pointer may be null, so it is asserted before the next line follows it.
    ASSERT_TRUE(root->ns);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->href), "http://www.w3.org/2000/svg");
    EXPECT_EQ(attribute(root, "version"), "1.1");
    // A cell is 10 units wide and 20 high: 9 columns give 90 and 5 rows give 100.
    EXPECT_EQ(attribute(root, "width"), "90");
    EXPECT_EQ(attribute(root, "height"), "100");
    std::vector<std::string> texts;
    for (xmlNodePtr text : elements(doc, "text")) texts.push_back(content(text));
    // Each character that is not a line or a blank has a text element of its own, and the markup
    // characters must read back unescaped.
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "\u263A", "&", "<", "x"}));
    // The font family stands on the element around the texts. It must end in the generic
    // monospace, the fallback when no font named before it is installed.
    const std::string family = attribute(elements(doc, "text").front()->parent, "font-family");
    EXPECT_TRUE(family.ends_with(", monospace")) << family;
    EXPECT_EQ(elements(doc, "path").size(), 1u) << "all lines in one path";
}

// d is compared as a string, so the order of the segments and the direction in which they are
// drawn count as well.
struct PathCase {
    const char* name;
    std::string text;
    std::string d;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class SvgPath : public testing::TestWithParam<PathCase> {};

// Neighbouring strokes of one line are one path segment; corners chain them.
TEST_P(SvgPath, MergesTheStrokesOfALine) {
    const XmlDocument doc = parsed(pictureAsSvg(pictureOf(GetParam().text), Palette::paper));
    ASSERT_TRUE(doc);
    const std::vector<xmlNodePtr> paths = elements(doc, "path");
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(attribute(paths[0], "d"), GetParam().d);
}

// Strokes run through the cell centre, x 5 and y 10, and double ones lie 3 units to either side.
// Four row cells give 40 units at y 10; a double row gives y 7 and y 13. The double corner's outer
// stroke starts at x 20, goes left 18 to x 2 and down 33 to y 40, while the inner one turns at x
// 8. The box runs between the centres of its corner cells, 30 wide and 40 high, and z closes it.
INSTANTIATE_TEST_SUITE_P(
    Lines, SvgPath,
    testing::Values(PathCase{"Row", "\u2500\u2500\u2500\u2500\n", "M0 10h40"},
                    PathCase{"DoubleRow", "\u2550\u2550\n", "M0 7h20M0 13h20"},
                    PathCase{"Column", "\u2502\n\u2502\n\u2502\n", "M5 0v60"},
                    PathCase{"ClosedBox", "\u250C\u2500\u2500\u2510\n\u2502  \u2502\n\u2514\u2500\u2500\u2518\n",
                             "M5 10h30v40h-30z"},
                    PathCase{"Tee", "\u2500\u252C\u2500\n \u2502\n", "M0 10h30M15 10v30"},
                    PathCase{"DoubleCorner", "\u2554\u2550\n\u2551\n", "M20 7h-18v33M20 13h-12v27"},
                    PathCase{"MixedCorner", "\u2552\n", "M10 7h-5v13M5 13h5"}),
    test::caseName);

// Pixels of one cell of a rendering: x 0..9, y 0..19 within the cell.
struct Cell {
    // Held by reference, so the decoded picture must outlive the cell.
    const DecodedPng& png;
    int row, col;
    // Anything darker than middle gray counts as ink, so slight smoothing at a stroke's edge does
    // not decide a probe.
    bool ink(int x, int y) const { return png.gray(col * 10 + x, row * 20 + y) < 128; }
};

// Where the strokes of an arm cross the cell's edge on that side: a single
// line over the two pixels at the centre line, a double line over two
// pixels each at 3 units beside it, paper between them.
struct EdgeProbe {
    int x, y;
    bool ink;
};

// Gives the pixels to look at on one side of a cell, with the answer expected for the weight of
// its arm: 1 is single, 2 is double, anything else means no arm.
std::vector<EdgeProbe> edgeProbes(Side side, std::uint8_t weight) {
    const bool vertical = side == Side::up || side == Side::down;
    // The outermost pixel on that side: 0 for up and left, 19 for down, 9 for right.
    const int edge = side == Side::up || side == Side::left ? 0 : (vertical ? 19 : 9);
    const int centre = vertical ? 5 : 10;  // across the arm
    std::vector<EdgeProbe> probes;
    // Turns a position across the arm into x and y: for a vertical arm it is the x on the top or
    // bottom edge, for a horizontal one the y on the left or right edge.
    const auto at = [&](int across, bool ink) {
        probes.push_back(vertical ? EdgeProbe{across, edge, ink} : EdgeProbe{edge, across, ink});
    };
    if (weight == 1) {
        // A stroke is 2 units wide, so around a centre of 5 it covers pixels 4 and 5. Pixels 1 and
        // 8, where a double line would run, must be paper.
        at(centre - 1, true), at(centre, true);
        at(centre - 4, false), at(centre + 3, false);
    } else if (weight == 2) {
        // Around a centre of 5 the strokes at 2 and 8 cover pixels 1, 2 and 7, 8, with paper at 4
        // and 5 between them.
        at(centre - 4, true), at(centre - 3, true), at(centre + 2, true), at(centre + 3, true);
        at(centre - 1, false), at(centre, false);
    } else {
        // Without an arm the edge must be paper at the places of both the single and the double
        // line.
        at(centre - 4, false), at(centre - 1, false), at(centre, false), at(centre + 3, false);
    }
    return probes;
}

// Inside the junctions: the corners joined without a notch, the single line
// ending at the double one as the glyph shows it, the gaps left open.
struct InnerProbe {
    std::uint8_t code;
    int x, y;
    bool ink;
};

// Coordinates are pixels within the cell. In code 201 the outer strokes run at x 2 and y 7 and are
// 2 wide, so pixel 1,6 is the very tip of their corner and is inked only if the join is filled
// out. In code 209 the lower stroke covers y 12 and 13, so the stem shows at 14 while 10 stays
// open.
constexpr InnerProbe innerProbes[] = {
    {201, 1, 6, true},   {201, 7, 12, true},  {201, 4, 10, false},  // ╔ both corners closed, open between
    {187, 8, 6, true},   {187, 2, 12, true},                        // ╗
    {200, 1, 13, true},  {200, 7, 7, true},                         // ╚
    {188, 8, 13, true},  {188, 2, 7, true},                         // ╝
    {209, 4, 14, true},  {209, 4, 10, false},                       // ╤ starts at the lower stroke
    {207, 4, 5, true},   {207, 4, 10, false},                       // ╧ ends at the upper stroke
    {199, 9, 9, true},   {199, 5, 9, false},                        // ╟ leaves from the right stroke
    {182, 0, 9, true},   {182, 5, 9, false},                        // ╢
    {197, 4, 9, true},   {197, 5, 10, true},                        // ┼ crossing at the centre
};

TEST(SvgRendering, LinesMeetAtTheJoinsAndCellCornersStayPaper) {
    // The worksheet is kept because its codes tell, cell by cell, which strokes the rendering must
    // show.
    const Worksheet ws = pictureOf(boxAndText);
    const DecodedPng png = rendered(pictureAsSvg(ws, Palette::paper));
    ASSERT_TRUE(png.ok);
    ASSERT_EQ(png.width, 90);
    ASSERT_EQ(png.height, 100);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 9; ++col) {
            const Cell cell{png, row, col};
            const std::uint8_t code = ws.sheet[row][col];
            for (const auto& [x, y] : {std::pair{0, 0}, {9, 0}, {0, 19}, {9, 19}})
                EXPECT_FALSE(cell.ink(x, y)) << "corner " << x << "," << y << " of cell " << row << "," << col;
            const Strokes arms = strokesOf(code);
            for (const Side side : {Side::up, Side::down, Side::left, Side::right}) {
                // Cells without strokes hold text or blanks. They are left out because a letter's
                // shape is the font's affair and may touch an edge.
                if (arms == Strokes{}) continue;
                // The strokes of a cell are indexed by side, so each arm is probed with its own
                // weight, as mixed junctions need.
                for (const EdgeProbe& p : edgeProbes(side, arms[static_cast<std::size_t>(side)]))
                    EXPECT_EQ(cell.ink(p.x, p.y), p.ink)
                        << "cell " << row << "," << col << " side " << static_cast<int>(side) << " at " << p.x << "," << p.y;
            }
            for (const InnerProbe& p : innerProbes) {
                if (p.code != code) continue;
                EXPECT_EQ(cell.ink(p.x, p.y), p.ink) << "code " << int(code) << " at " << p.x << "," << p.y;
            }
        }
}

int inkPixels(const Cell& cell) {
    int count = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) count += cell.ink(x, y);
    return count;
}

TEST(SvgRendering, TextCellsShowInkAndBlankCellsNone) {
    const Worksheet ws = pictureOf(boxAndText);
    const DecodedPng png = rendered(pictureAsSvg(ws, Palette::paper));
    ASSERT_TRUE(png.ok);
    // The letter shapes depend on the installed font, so more than five dark pixels are enough.
    // The blank cells below must have none.
    for (const auto& [row, col] : {std::pair{1, 1}, {1, 2}, {1, 6}, {3, 1}, {3, 2}, {3, 6}})
        EXPECT_GT(inkPixels({png, row, col}), 5) << "cell " << row << "," << col;
    for (const auto& [row, col] : {std::pair{1, 3}, {1, 5}, {3, 3}, {3, 7}})
        EXPECT_EQ(inkPixels({png, row, col}), 0) << "cell " << row << "," << col;
}

// col is the block's place in the row of eight, x and y are pixels within its cell, and gray is
// the expected value from 0, black, to 255, white.
struct FillProbe {
    const char* name;
    int col, x, y;
    int gray;
};

void PrintTo(const FillProbe& c, std::ostream* os) {
    *os << c.name;
}

class SvgFills : public testing::TestWithParam<FillProbe> {};

// ░▒▓█▄▀▌▐ in one row.
const std::string blocks = "\u2591\u2592\u2593\u2588\u2584\u2580\u258C\u2590\n";

TEST_P(SvgFills, BlocksAndShadesAreFilledRectangles) {
    const FillProbe& p = GetParam();
    const DecodedPng png = rendered(pictureAsSvg(pictureOf(blocks), Palette::paper));
    ASSERT_TRUE(png.ok);
    // The blocks stand in row 0, so y needs no row offset. The tolerance of 3 allows for rounding
    // in the shades: a quarter black is 255 * 0.75 = 191.25.
    EXPECT_NEAR(png.gray(p.col * 10 + p.x, p.y), p.gray, 3);
}

// The half blocks are probed on both sides of their dividing line, at y 9 and 10 or x 4 and 5, so
// a border off by one pixel fails.
INSTANTIATE_TEST_SUITE_P(Cells, SvgFills,
                         testing::Values(FillProbe{"LightShade", 0, 5, 10, 191}, FillProbe{"MediumShade", 1, 5, 10, 128},
                                         FillProbe{"DarkShade", 2, 5, 10, 64}, FillProbe{"FullBlock", 3, 0, 0, 0},
                                         FillProbe{"LowerHalfTop", 4, 5, 9, 255}, FillProbe{"LowerHalfBottom", 4, 5, 10, 0},
                                         FillProbe{"UpperHalfTop", 5, 5, 9, 0}, FillProbe{"UpperHalfBottom", 5, 5, 10, 255},
                                         FillProbe{"LeftHalfLeft", 6, 4, 10, 0}, FillProbe{"LeftHalfRight", 6, 5, 10, 255},
                                         FillProbe{"RightHalfLeft", 7, 4, 10, 255}, FillProbe{"RightHalfRight", 7, 5, 10, 0}),
                         test::caseName);

TEST(SvgDocument, NeighbouringBlocksAreOneRectangle) {
    const XmlDocument doc = parsed(pictureAsSvg(pictureOf("\u2580\u2580\u2580 \u2588\u258C\n"), Palette::paper));
    ASSERT_TRUE(doc);
    std::vector<std::string> boxes;
    for (xmlNodePtr rect : elements(doc, "rect"))
        boxes.push_back(attribute(rect, "x") + "," + attribute(rect, "y") + " " + attribute(rect, "width") + "x" +
                        attribute(rect, "height"));
    // The first box is the paper: it has no x or y, which read as empty, and covers six cells. The
    // three upper halves join to 30x10. The full block and the left half beside it start at 4 * 10
    // = 40 and join to 10 + 5 = 15 wide.
    EXPECT_EQ(boxes, (std::vector<std::string>{", 60x20", "0,0 30x10", "40,0 15x20"}));
}

TEST(SvgRendering, ScreenColorsAreLightGrayOnBlack) {
    const DecodedPng png = rendered(pictureAsSvg(pictureOf("\u2500\n"), Palette::screen));
    ASSERT_TRUE(png.ok);
    // The corner pixel is background, while 5,10 lies on the stroke, which covers y 9 and 10.
    // Exact colours can be asked for because neither pixel lies on a smoothed edge.
    EXPECT_EQ(png.pixel(0, 0), 0x000000u);
    EXPECT_EQ(png.pixel(5, 10), 0xAAAAAAu);
}

}  // namespace
}  // namespace kritzl
