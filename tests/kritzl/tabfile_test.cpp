// The tab line written from the table, read back from a tab file, and the
// sort that keeps a set built with Enter ascending.
#include "file_test_support.h"
#include "named_cases.h"
#include "sheet.h"
#include "tabfile.h"
#include "tabs.h"
#include "tab_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace kritzl {
namespace {

using namespace kritzl::test;

// Checks the way of the stops from the table to the text line and back: writeTabLine and
// writeTabField go from the table to text, readTabLine takes a line from a file, and
// tabStopsFromLine puts it into the table. The table is part of the global editor, so a test that
// depends on its contents sets it first. A line has 20 fields of two digits with two blanks
// between, 78 characters in all, and the buffers add one for the terminator.
TEST(TabLine, StartValuesReadAsTheTabFileHoldsThem) {
    editor = EditorState{};
    char line[tabLineLength + 1];
    writeTabLine(line);
    EXPECT_EQ(std::string(line), "00  09  19  29  39  49  59  69  79  79  79  79  79  79  79  79  79  79  79  79");
}

// Field k starts at column 4 * k, so entry 3 sits at 12 and entry 19 at 76. The 05 stays between
// 19 and 39: writing a field does not sort.
TEST(TabLine, OneFieldChangesOnlyItsTwoDigits) {
    editor = EditorState{};
    char line[tabLineLength + 1];
    writeTabLine(line);
    editor.tabStops[3] = 5;
    editor.tabStops[19] = 42;
    writeTabField(line, 3);
    writeTabField(line, 19);
    std::string expected = startLine;
    expected.replace(12, 2, "05");
    expected.replace(76, 2, "42");
    EXPECT_EQ(std::string(line), expected);
}

TEST(TabLine, ReadBackGivesTheSameTable) {
    const Stops stops{0, 3, 7, 10, 15, 22, 30, 31, 44, 50, 51, 52, 60, 65, 70, 71, 72, 77, 78, 79};
    setStops(stops);
    char line[tabLineLength + 1];
    writeTabLine(line);
    // Wipes the table, so the stops compared below can come only from the line read.
    editor = EditorState{};
    char read[tabLineLength + 1];
    File file = fileHolding(line);
    ASSERT_TRUE(readTabLine(file.get(), read));
    tabStopsFromLine(read);
    EXPECT_EQ(currentStops(), stops);
    EXPECT_EQ(std::string(read), std::string(line));
}

struct WildFile {
    const char* name;
    std::string bytes;
    Stops stops;
};

void PrintTo(const WildFile& c, std::ostream* os) { *os << c.name; }

constexpr int u = unusedTabStop;

class WildTabFile : public ::testing::TestWithParam<WildFile> {};

// The buffer holds the start line beforehand. A short file must overwrite all of it: if the rest
// stayed, "05  12" would keep 19 as its third stop.
TEST_P(WildTabFile, EveryEntryEndsUpAColumn) {
    editor = EditorState{};
    char line[tabLineLength + 1];
    writeTabLine(line);
    File file = fileHolding(GetParam().bytes);
    ASSERT_TRUE(readTabLine(file.get(), line));
    tabStopsFromLine(line);
    EXPECT_EQ(currentStops(), GetParam().stops);
}

// Each field is read at its own offset of four columns. 80, -3 and 999 are no columns of the sheet
// and become unused, while 0 and 79 are the outermost valid ones. Letters before a digit spoil the
// field, so x9 gives no stop, but blanks before it do not, so " 4" gives 4.
const WildFile wildFiles[] = {
    {"ShortLineFillsTheRestWithUnused", "05  12", {5, 12, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u}},
    {"LineEndEndsTheLine", "05  12\r\n30  40", {5, 12, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u}},
    {"NumbersOutsideTheSheet",
     "80  -3  999 +7  -0  79",
     {u, u, u, 7, 0, 79, u, u, u, u, u, u, u, u, u, u, u, u, u, u}},
    {"NoDigits", "ab  12  x9   4", {u, 12, u, 4, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u}},
    {"SingleDigitsAndBlanks", "5   9    3", {5, 9, 3, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u}},
    // Leading blanks are skipped into the next fields, up to the 78th byte.
    {"OnlyTheFirst78BytesCount",
     std::string(76, ' ') + "1234",
     {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}},
    {"EndMarkCutsTheLine", "10  20\x1A  30", {10, 20, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WildTabFile, ::testing::ValuesIn(wildFiles), caseName);

TEST(TabLine, EmptyFileLeavesTheLineAsItWas) {
    // The literal is split because a hex escape takes in every hex digit that follows, so the 00
    // would otherwise belong to it. An end mark as the first byte counts as an empty file.
    for (const std::string& bytes : {std::string(), std::string("\x1A" "00  01")}) {
        char line[tabLineLength + 1] = "unchanged";
        File file = fileHolding(bytes);
        EXPECT_FALSE(readTabLine(file.get(), line));
        EXPECT_EQ(std::string(line), "unchanged");
    }
}

// The second table needs a move across its whole length, from entry 19 to the front. Equal
// neighbours such as the 79s do not count as moved, so an ordered table gives 0.
TEST(SortTabStops, SortsAscendingAndTellsWhetherAnythingMoved) {
    setStops({0, 9, 19, 29, 39, 49, 59, 69, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79});
    EXPECT_EQ(sortTabStops(), 0);
    setStops({30, 10, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 5});
    EXPECT_EQ(sortTabStops(), 1);
    EXPECT_EQ(currentStops(), (Stops{5, 10, 30, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79}));
}

}  // namespace
}  // namespace kritzl
