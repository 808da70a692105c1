// Copying the marked rectangle to the cursor: in place, clipped at the
// sheet's edges, nothing for a block whose end lies before its start.
#include "blockcopy.h"
#include "named_cases.h"
#include "sheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace kritzl {
namespace {

// Runs blockCopy on a small picture in the global worksheet and checks every cell of the sheet,
// not just the target. A CopyCase gives the picture, the corners, the cursor and lastRow; the
// expected sheet is a snapshot from before the copy with the expected texts written over it.
// Worksheet and editor are globals, so each case clears the sheet and sets these fields before the
// call.
struct Text {
    int row, col;
    std::string text;
};

struct Corners {
    int startRow, startCol, endRow, endCol;
};

struct CopyCase {
    const char* name;
    std::vector<Text> picture;
    Corners block;
    int cursorRow, cursorCol;
    std::vector<Text> expected;  // these cells; every other cell stays as it was
    int lastRowBefore;
    int lastRowAfter;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside CopyCase;
// failures then show the name instead of raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

void write(const Text& t) {
    // One byte fills one cell and nothing is clipped here, so texts must end within their row and
    // expected texts are given already cut.
    for (std::size_t i = 0; i < t.text.size(); ++i) worksheet.sheet[t.row][t.col + int(i)] = std::uint8_t(t.text[i]);
}

std::string cells(int row, int col, int count) {
    return std::string(reinterpret_cast<const char*>(&worksheet.sheet[row][col]), std::size_t(count));
}

class BlockCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(BlockCopy, CopiesCellByCellAndSetsLastRow) {
    const CopyCase& c = GetParam();
    clearSheet();
    for (const Text& t : c.picture) write(t);
    // Rows are rowBytes wide, as in the worksheet, because the whole array is copied at once; only
    // the first sheetCols bytes are compared later.
    std::uint8_t before[sheetRows][rowBytes];
    std::memcpy(before, worksheet.sheet, sizeof worksheet.sheet);
    editor.block.startRow = std::int16_t(c.block.startRow);
    editor.block.startCol = std::int16_t(c.block.startCol);
    editor.block.endRow = std::int16_t(c.block.endRow);
    editor.block.endCol = std::int16_t(c.block.endCol);
    editor.cursorRow = std::int16_t(c.cursorRow);
    editor.cursorCol = std::int16_t(c.cursorCol);
    worksheet.lastRow = std::int16_t(c.lastRowBefore);

    blockCopy();

    std::uint8_t after[sheetRows][rowBytes];
    std::memcpy(after, worksheet.sheet, sizeof worksheet.sheet);
    // The result is kept in after, so the worksheet can hold the expected picture, where write and
    // cells work on it. lastRow lies outside the array and still has the value blockCopy left.
    std::memcpy(worksheet.sheet, before, sizeof worksheet.sheet);
    for (const Text& t : c.expected) write(t);
    for (int row = 0; row < sheetRows; ++row)
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(after[row]), sheetCols), cells(row, 0, sheetCols))
            << "row " << row;
    EXPECT_EQ(worksheet.lastRow, c.lastRowAfter);
    EXPECT_EQ(editor.cursorRow, c.cursorRow);
    EXPECT_EQ(editor.cursorCol, c.cursorCol);
}

// In ClippedAtColumn79 ten characters start at column 75 and five fit. In
// OverlapRightRepeatsTheFirstCell each cell is read after its left neighbour was written, so the A
// runs on. With reversed rows lastRow still reaches the cursor row: 5 becomes 6, while 12 stays
// with the cursor at 10.
const CopyCase copyCases[] = {
    {"UnmarkedBlockIsCellZeroZero", {{0, 0, "X"}}, {0, 0, 0, 0}, 3, 7, {{3, 7, "X"}}, 0, 3},
    {"OnlyStartMarkedCopiesNothing", {{4, 4, "abc"}}, {4, 4, 0, 0}, 6, 10, {}, 5, 6},
    {"ReversedBlockCopiesNothing", {{2, 3, "abcd"}, {5, 3, "efgh"}}, {5, 6, 2, 3}, 10, 20, {}, 12, 12},
    // The rows of the block still count for lastRow though no cell is written.
    {"ReversedColumnsCopyNothing", {{2, 3, "abcd"}}, {2, 6, 3, 3}, 10, 20, {}, 3, 11},
    {"ClippedAtRow71",
     {{1, 0, "row1"}, {2, 0, "row2"}, {3, 0, "row3"}},
     {1, 0, 3, 3},
     70,
     40,
     {{70, 40, "row1"}, {71, 40, "row2"}},
     71,
     71},
    {"ClippedAtColumn79", {{1, 0, "0123456789"}}, {1, 0, 1, 9}, 8, 75, {{8, 75, "01234"}}, 8, 8},
    {"OverlapBelowRepeatsTheFirstRow",
     {{1, 5, "aaa"}, {2, 5, "bbb"}, {3, 5, "ccc"}},
     {1, 5, 3, 7},
     2,
     5,
     {{2, 5, "aaa"}, {3, 5, "aaa"}, {4, 5, "aaa"}},
     3,
     4},
    {"OverlapRightRepeatsTheFirstCell", {{0, 1, "ABCD"}}, {0, 1, 0, 4}, 0, 2, {{0, 1, "AAAAA"}}, 0, 0},
    {"OverlapAboveCopiesCorrectly",
     {{3, 5, "aaa"}, {4, 5, "bbb"}, {5, 5, "ccc"}},
     {3, 5, 5, 7},
     2,
     5,
     {{2, 5, "aaa"}, {3, 5, "bbb"}, {4, 5, "ccc"}},
     5,
     5},
    {"OverlapLeftCopiesCorrectly", {{0, 3, "ABCD"}}, {0, 3, 0, 6}, 0, 1, {{0, 1, "ABCD"}}, 0, 0},
    {"LastRowFollowsTheLastRowWritten", {{0, 0, "ab"}, {1, 0, "cd"}}, {0, 0, 1, 1}, 30, 0, {{30, 0, "ab"}, {31, 0, "cd"}}, 1, 31},
};

INSTANTIATE_TEST_SUITE_P(Cases, BlockCopy, ::testing::ValuesIn(copyCases), test::caseName);

}  // namespace
}  // namespace kritzl
