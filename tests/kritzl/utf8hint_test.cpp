// A run without -u that loads a UTF-8 picture, at start or with F2: the
// hint that names -u, and the file's bytes loaded unchanged.
#include <gtest/gtest.h>

#include <string>

#include "file_test_support.h"
#include "fileformat.h"
#include "filemenu.h"
#include "scripted_display.h"
#include "test_keys.h"

namespace kritzl::test {
namespace {

const std::string hint = "*** UTF-8-Bild? Mit kritzl -u öffnen ***";
constexpr int hintCol = 20;
const std::string tooLong = "****** Datei zu groß (max. 1 Seite!) ******";

std::string lines(int n, const std::string& line) {
    std::string text;
    for (int i = 0; i < n; ++i) text += line + "\n";
    return text;
}

struct HintCase {
    const char* what;
    std::string bytes;
    int hintRow;  // -1: no hint
    bool cut;     // more than 72 rows as a sheet file
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.what; }

const HintCase hintCases[] = {
    {"Utf8Picture", "┌─┐\n│ä│\n└─┘\n", 5, false},
    {"Utf8PictureWithMarkAndCrLf", "\xEF\xBB\xBF┌─┐\r\n", 5, false},
    {"Utf8PictureCutAsASheet", lines(40, repeated("─", 30)), 6, true},
    {"AsciiOnly", "abc\r\n\tdef\r\n", -1, false},
    {"CodePage437Bytes", "\xC9\xCD\xBB\r\n\xC8\xCD\xBC\r\n", -1, false},
    {"Utf8ThatCodePage437Lacks", "┌─┐ ☃\n", -1, false},
    {"Utf8TooLongForAPicture", lines(73, "ä"), -1, true},
};

class Utf8Hint : public KritzlTest, public ::testing::WithParamInterface<HintCase> {
protected:
    FileWorkspace dir;

    // The hint where the case has it and nowhere else on the window's first
    // rows; the sheet as the bytes are, cell for cell.
    static void expectHint(const Grid& screen) {
        const HintCase& c = GetParam();
        for (int row : {5, 6}) {
            const bool shown = rowText(screen, row, hintCol, hintCol + 39) == hint;
            EXPECT_EQ(shown, row == c.hintRow) << "row " << row;
            if (shown) {
                EXPECT_EQ(screen[row][hintCol].attr, attrInverse);
            }
        }
        EXPECT_EQ(rowText(screen, 5, 21, 63) == tooLong, c.cut);
        for (std::size_t col = 0; col < 3 && col < c.bytes.size(); ++col)
            if (c.bytes[col] != '\r' && c.bytes[col] != '\n' && c.bytes[col] != '\t') {
                EXPECT_EQ(worksheet.sheet[0][col], static_cast<std::uint8_t>(c.bytes[col])) << "nothing converted";
            }
    }
};

TEST_P(Utf8Hint, AtStart) {
    writeFile("bild.txt", GetParam().bytes);
    startProgram(readStart("bild.txt", sheetFiles));
    keys({esc});
    editorLoop();
    expectHint(shownAt(0));
}

TEST_P(Utf8Hint, AfterF2) {
    writeFile("bild.txt", GetParam().bytes);
    keys({f2});
    typeName("bild.txt");
    EXPECT_TRUE(fileMenu());
    keys({esc});
    editorLoop();
    expectHint(lastShown());
}

INSTANTIATE_TEST_SUITE_P(Files, Utf8Hint, ::testing::ValuesIn(hintCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kritzl::test
