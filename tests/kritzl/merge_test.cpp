// Merging a text into a form: one line per row marked with "$", its
// "$"-separated fields at the tab stops.
#include "merge.h"
#include "tabs.h"

#include "file_test_support.h"
#include "named_cases.h"
#include "scripted_display.h"
#include "sheetscreen.h"
#include "tab_test_support.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kritzl {
namespace {

using namespace kritzl::test;

// Fills a form into the sheet, merges a text held in a file into it and compares the whole sheet,
// the last row, the screen and the cursor with what is expected. Row describes both the form and
// the result. The table cases rely on the preset tab stops; the edge tests prepare the sheet or
// the stops themselves, and one calls takeMarkedRow directly.
struct Row {
    int row;
    std::string text;  // columns 0.. of the row, trailing blanks left out
};

struct MergeCase {
    const char* name;
    std::vector<Row> form;
    int lastRowBefore;
    std::string text;
    std::vector<Row> expected;  // every row not listed stays blank
    int lastRowAfter;
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class Merge : public KritzlTest, public ::testing::WithParamInterface<MergeCase> {};

// For a row of blanks find_last_not_of gives npos, which wraps to 0 when 1 is added, so the whole
// text is erased.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST_P(Merge, FillsTheMarkedRows) {
    const MergeCase& c = GetParam();
    for (const Row& r : c.form) setSheetText(r.row, 0, r.text);
    worksheet.lastRow = std::int16_t(c.lastRowBefore);
    editor.cursorRow = 1;
    editor.cursorCol = 4;

    File file = fileHolding(c.text);
    mergeFile(file.get());

    std::vector<std::string> expected(sheetRows);
    // Only the sheet's side is trimmed when compared, so an expected text must not end in a blank.
    for (const Row& r : c.expected) expected[std::size_t(r.row)] = r.text;
    for (int row = 0; row < sheetRows; ++row) EXPECT_EQ(trimmed(sheetText(row)), expected[std::size_t(row)]) << "row " << row;
    EXPECT_EQ(worksheet.lastRow, c.lastRowAfter);
    for (int row = 0; row < screenRows; ++row) EXPECT_EQ(trimmed(rowText(row)), "") << "nothing is drawn";
    EXPECT_EQ(editor.cursorRow, 1);
    EXPECT_EQ(editor.cursorCol, 4);
}

// A row with these texts at these columns, blanks between them.
std::string at(std::initializer_list<std::pair<int, std::string>> pieces) {
    std::string row;
    for (const auto& [col, text] : pieces) {
        // replace throws when it starts past the end, so the gap is filled with blanks first.
        // formRow gets 30 blanks, the bar, 2 blanks and the dollar sign in column 33.
        if (row.size() < std::size_t(col)) row.resize(std::size_t(col), ' ');
        row.replace(std::size_t(col), text.size(), text);
    }
    return row;
}

const std::string formRow = at({{30, "|"}, {33, "$"}});

// The preset stops show in DollarsSkipTabStops: its fields are empty, a, empty and b, so a lands
// in column 9 and b in 29, with 0 and 19 passed over. In OneLineThreeMarks the line end after eins
// already takes the next marked row, so the mark in row 3 goes although no text is left for it.
const MergeCase mergeCases[] = {
    {"TwoLinesIntoTwoMarkedRows",
     {{2, formRow}, {5, formRow}},
     7,
     "Name$Vorname$Ort\r\nX$Y\r\n",
     {{2, at({{0, "Name"}, {9, "Vorname"}, {19, "Ort"}, {30, "|"}})}, {5, at({{0, "X"}, {9, "Y"}, {30, "|"}})}},
     7},
    {"ThirdLineGoesIntoTheRowAfter",
     {{2, formRow}, {5, formRow}},
     5,
     "Name$Vorname$Ort\r\nX$Y\r\nZ\r\n",
     {{2, at({{0, "Name"}, {9, "Vorname"}, {19, "Ort"}, {30, "|"}})},
      {5, at({{0, "X"}, {9, "Y"}, {30, "|"}})},
      {6, "Z"}},
     6},
    {"OneLineThreeMarks",
     {{1, "a $"}, {3, "b $"}, {4, "c $"}},
     4,
     "eins\n",
     {{1, "eins"}, {3, "b"}, {4, "c $"}},
     4},
    {"EmptyTextBlanksTheFirstMark", {{1, "a $"}, {3, "b $"}}, 3, "", {{1, "a"}, {3, "b $"}}, 3},
    {"NoMarkStartsAtRowZero", {}, 0, "a\nb\nc", {{0, "a"}, {1, "b"}, {2, "c"}}, 2},
    {"DollarsSkipTabStops", {{0, "$"}}, 0, "$a$$b", {{0, at({{9, "a"}, {29, "b"}})}}, 0},
    // Only the cells a field reaches change; a blank in the text is written.
    {"PictureStaysWhereNoFieldReaches",
     {{0, "+---------+---------+ $"}},
     0,
     "ab$ c",
     {{0, "ab------- c---------+"}},
     0},
    {"TabAndEscapeKeepThePicture", {{0, "xxxxxx $"}}, 0, "a\tb\x1b" "c\r\n", {{0, "axbxcx"}}, 0},
    {"EndMarkEndsTheText", {}, 0, "a\nb\x1a" "c\nd\n", {{0, "a"}, {1, "b"}}, 1},
    {"ZeroByteEndsTheLine", {{0, "$"}}, 0, std::string("ab\0cd\nef", 8), {{0, "ab"}, {1, "ef"}}, 1},
    {"LineOf85Characters",
     {},
     0,
     std::string(80, 'a') + "Xbcde\n",
     {{0, std::string(80, 'a')}, {1, "bcde"}},
     1},
};

INSTANTIATE_TEST_SUITE_P(Cases, Merge, ::testing::ValuesIn(mergeCases), caseName);

class MergeEdges : public KritzlTest {};

TEST_F(MergeEdges, FieldReachingColumn80DropsOneCharacterAndGoesOnAtTheNextStop) {
    setStops(startingWith({70, 75}));
    // The digits fill columns 70 to 79, A is dropped, and BCDEF goes on at the stop in 75, writing
    // over 5 to 9.
    File file = fileHolding("0123456789ABCDEF");
    mergeFile(file.get());
    EXPECT_EQ(sheetText(0, 70, 79), "01234BCDEF");
    EXPECT_EQ(trimmed(sheetText(0, 0, 69)), "");
}

TEST_F(MergeEdges, TwentiethFieldIsIgnored) {
    // With stops 4 apart the nineteenth field, s, lands in column 72; t would still fit at 76, so
    // its absence is not due to the row's end.
    for (int k = 0; k < tabStopCount; ++k) editor.tabStops[k] = std::int16_t(4 * k);
    File file = fileHolding("a$b$c$d$e$f$g$h$i$j$k$l$m$n$o$p$q$r$s$t");
    mergeFile(file.get());
    EXPECT_EQ(trimmed(sheetText(0)), "a   b   c   d   e   f   g   h   i   j   k   l   m   n   o   p   q   r   s");
}

TEST_F(MergeEdges, EndsAtRow71WithoutReadingFurther) {
    setSheetText(70, 0, "Zeile 70 $");
    worksheet.lastRow = 71;
    File file = fileHolding("eins\ny\ndrei\n");
    mergeFile(file.get());
    EXPECT_EQ(trimmed(sheetText(70)), "einse 70");
    EXPECT_EQ(trimmed(sheetText(71)), "y");
    EXPECT_EQ(worksheet.lastRow, 71);
    // Reads on from where the merge stopped, so it shows that y was the last line taken.
    EXPECT_EQ(restOf(file.get()), "drei\n");
}

TEST_F(MergeEdges, TakeMarkedRowBlanksOnlyTheFirstDollarOfTheRow) {
    setSheetText(3, 0, "a$b$");
    setSheetText(6, 0, "$");
    worksheet.lastRow = 6;
    EXPECT_EQ(takeMarkedRow(0), 3);
    EXPECT_EQ(sheetText(3, 0, 3), "a b$");
    EXPECT_EQ(takeMarkedRow(4), 6);
    // Without a mark from the start row on, the start row itself comes back.
    EXPECT_EQ(takeMarkedRow(7), 7);
    worksheet.lastRow = 5;
    // The call with 4 above blanked this mark, so it is set again to show that it is now left
    // alone.
    setSheetText(6, 0, "$");
    EXPECT_EQ(takeMarkedRow(4), 4) << "rows past worksheet.lastRow are not searched";
    EXPECT_EQ(sheetText(6, 0, 0), "$");
}

}  // namespace
}  // namespace kritzl
