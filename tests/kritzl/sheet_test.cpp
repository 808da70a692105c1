// The worksheet's row operations, paging, the position field and tab stops.
#include <string>

#include "scripted_display.h"
#include "sheetscreen.h"
#include "sheetwindow.h"
#include "named_cases.h"

namespace kritzl {
namespace {

using namespace kritzl::test;

// Ties a worksheet row to the screen row that shows it. The tests below set both, call one row or
// paging operation, and then compare the worksheet cells with what the grid shows from screen row
// 5 down, where the window's first row stands.
class Sheet : public KritzlTest {
protected:
    // Sets the two values as a pair because the window's first row follows from them as cursorRow
    // + 5 - screenRow: row 25 on screen row 10 puts worksheet row 20 on screen row 5. It draws
    // nothing itself.
    void placeCursor(int row, int onScreen) {
        editor.cursorRow = static_cast<std::int16_t>(row);
        sheetWindow.screenRow = static_cast<std::int16_t>(onScreen);
    }
};

TEST_F(Sheet, StartStateIsBlankWithTerminatedRows) {
    for (int r = 0; r < sheetRows; ++r) {
        ASSERT_EQ(sheetText(r), std::string(80, ' '));
        // Cell 80 lies just past the 80 cells and holds the row's terminating 0, which the row
        // operations have to leave in place.
        ASSERT_EQ(worksheet.sheet[r][80], 0);
    }
    EXPECT_EQ(worksheet.lastRow, 0);
    // The table reaches 79 at index 8 and repeats it up to index 19. The tab tests below rely on
    // these repeats for the indexes they expect.
    const std::int16_t start[tabStopCount] = {0, 9, 19, 29, 39, 49, 59, 69, 79, 79,
                                              79, 79, 79, 79, 79, 79, 79, 79, 79, 79};
    for (int i = 0; i < tabStopCount; ++i) EXPECT_EQ(editor.tabStops[i], start[i]) << i;
}

TEST_F(Sheet, ClearSheetEndsInsertMode) {
    editor.insertMode = true;
    setSheetText(3, 0, "x");
    clearSheet();
    EXPECT_FALSE(editor.insertMode);
    EXPECT_EQ(worksheet.sheet[3][0], ' ');
}

TEST_F(Sheet, PutCharOverwritesOrInsertsAndDrawsNothing) {
    setSheetText(0, 0, "abc");
    // The mark in the last cell shows whether a character falls off the end: overwriting must keep
    // it, inserting pushes it out.
    worksheet.sheet[0][79] = 'Z';
    editor.cursorCol = 1;
    putChar('X');
    EXPECT_EQ(sheetText(0, 0, 3), "aXc ");
    // Screen row 5 is where worksheet row 0 would appear, so blanks here show that the change has
    // not reached the grid.
    EXPECT_EQ(rowText(5, 0, 3), "    ");
    EXPECT_EQ(editor.cursorCol, 1);

    editor.insertMode = true;
    putChar('Y');
    // The cursor stayed on column 1 after the first call, so Y goes in before X and moves "Xc" one
    // cell to the right.
    EXPECT_EQ(sheetText(0, 0, 4), "aYXc ");
    EXPECT_EQ(rowText(5, 0, 4), "     ");
    EXPECT_EQ(worksheet.sheet[0][79], ' ');  // cell 79 is pushed out, not into the next row
    EXPECT_EQ(worksheet.sheet[1][0], ' ');
}

TEST_F(Sheet, DeleteCharAndOpenGapShiftTheRow) {
    setSheetText(0, 0, "abcd");
    worksheet.sheet[0][79] = 'z';
    // Closing the hole at column 1 pulls the rest of the row left by one, so the z moves from cell
    // 79 to 78 and a blank fills cell 79.
    deleteChar(0, 1);
    EXPECT_EQ(sheetText(0, 0, 3), "acd ");
    EXPECT_EQ(worksheet.sheet[0][78], 'z');
    EXPECT_EQ(worksheet.sheet[0][79], ' ');
    // Column 78 now holds the z and takes over the blank behind it. Column 79 is the edge case: no
    // cell to its right is left to move.
    deleteChar(0, 78);
    deleteChar(0, 79);
    EXPECT_EQ(worksheet.sheet[0][78], ' ');
    openGap(0, 0);
    EXPECT_EQ(sheetText(0, 0, 3), " acd");
    EXPECT_EQ(worksheet.sheet[0][80], 0);
    EXPECT_EQ(rowText(5, 0, 3), "    ");  // neither draws
}

// rows is the count given to fillRows, so the last used row before the insert is rows - 1.
struct InsertCase {
    const char* name;
    int rows, cursorRow, screenRow;
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class InsertLine : public Sheet, public ::testing::WithParamInterface<InsertCase> {};

// Pads or cuts to three characters to match a reading of columns 0..2: row 7 gives "r7 " and row
// 25 gives "r25".
std::string rowName(int row) { return ("r" + std::to_string(row) + "  ").substr(0, 3); }

// The redraw works out the window from the cursor and its screen row.
TEST_P(InsertLine, MovesRowsDownAndRedrawsTheWindow) {
    const InsertCase& c = GetParam();
    fillRows(c.rows);
    placeCursor(c.cursorRow, c.screenRow);
    insertLine();
    redrawCursorWindow();
    EXPECT_EQ(worksheet.lastRow, c.rows);
    EXPECT_EQ(editor.cursorRow, c.cursorRow);
    // The row above the cursor must not move. This check needs a cursorRow of at least 1, so a
    // case on row 0 would not fit here.
    EXPECT_EQ(sheetText(c.cursorRow - 1, 0, 2), rowName(c.cursorRow - 1));
    EXPECT_EQ(sheetText(c.cursorRow, 0, 2), "   ");
    for (int row = c.cursorRow; row < c.rows; ++row) ASSERT_EQ(sheetText(row + 1, 0, 2), rowName(row)) << row;
    // With the cursor on row 25 and screen row 10 the window starts at 25 + 5 - 10 = 20, so screen
    // row 5 must show r20. If the cursor stood on the window's first row, the new blank row would
    // be there instead.
    const int top = c.cursorRow + 5 - c.screenRow;
    EXPECT_EQ(rowText(5, 0, 2), top == c.cursorRow ? "   " : rowName(top));
    EXPECT_EQ(rowText(c.screenRow, 0, 2), "   ");
    EXPECT_EQ(rowText(c.screenRow + 1, 0, 2), rowName(c.cursorRow));
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertLine, ::testing::Values(
    InsertCase{"WindowAtTheTop", 3, 1, 6},
    InsertCase{"InAScrolledWindow", 40, 25, 10}),
    caseName);

TEST_F(Sheet, InsertLineWithLastRow70ReachesTheLastRow) {
    // Rows 0..70 are in use, which leaves just row 71 free. The insert at row 0 has to move r70
    // into it.
    fillRows(71);
    placeCursor(0, 5);
    insertLine();
    EXPECT_EQ(worksheet.lastRow, 71);
    EXPECT_EQ(sheetText(71, 0, 2), "r70");
}

struct DeleteCase {
    const char* name;
    int rows, cursorRow, screenRow;
    int lastRowAfter, cursorRowAfter, screenRowAfter;
    const char* screenRow5After;
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteLine : public Sheet, public ::testing::WithParamInterface<DeleteCase> {};

// deleteLine reports whether the cursor had to leave a row that is no longer in use. The caller
// answers true with cursorWentUp and redraws after that, since the redraw derives the window from
// the cursor row and its screen row.
TEST_P(DeleteLine, RemovesRowAndKeepsCursorInUse) {
    const DeleteCase& c = GetParam();
    fillRows(c.rows);
    placeCursor(c.cursorRow, c.screenRow);
    const bool wentUp = deleteLine();
    EXPECT_EQ(wentUp, c.cursorRowAfter < c.cursorRow);
    if (wentUp) cursorWentUp();
    redrawCursorWindow();
    EXPECT_EQ(worksheet.lastRow, c.lastRowAfter);
    EXPECT_EQ(editor.cursorRow, c.cursorRowAfter);
    EXPECT_EQ(sheetWindow.screenRow, c.screenRowAfter);
    // The former last used row must be blank once the rows below the cursor have closed up, or its
    // text would stand there twice.
    EXPECT_EQ(sheetText(c.rows - 1, 0, 2), "   ");
    EXPECT_EQ(rowText(5, 0, 2), c.screenRow5After);
}

// With the cursor on screen row 7 the screen row goes up along with it, to 6. On screen row 5 it
// cannot go higher, so it stays there and the window scrolls: row 28 is then the first one shown.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteLine, ::testing::Values(
    DeleteCase{"CursorOnRow0", 3, 0, 5, 1, 0, 5, "r1 "},
    DeleteCase{"CursorOnLastUsedRow", 3, 2, 7, 1, 1, 6, "r0 "},
    DeleteCase{"LastUsedRowOnScreenRow5ScrollsWindow", 30, 29, 5, 28, 28, 5, "r28"},
    DeleteCase{"InAScrolledWindow", 40, 25, 10, 38, 25, 10, "r20"}),
    caseName);

TEST_F(Sheet, DeleteLineCopiesRowsWhole) {
    fillRows(2);
    // A character in the last cell is lost if the copy stops short, and the check of cell 80 shows
    // that the terminator is still there.
    setSheetText(1, 79, "e");
    deleteLine();
    EXPECT_EQ(worksheet.sheet[0][79], 'e');
    EXPECT_EQ(worksheet.sheet[0][80], 0);
}

struct PageCase {
    const char* name;
    int lastRow, cursorRow, screenRow;
    bool down;
    int cursorRowAfter, windowTopAfter;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class Paging : public Sheet, public ::testing::WithParamInterface<PageCase> {};

TEST_P(Paging, MovesTheWindowAndKeepsTheScreenRow) {
    const PageCase& c = GetParam();
    fillRows(c.lastRow + 1);
    placeCursor(c.cursorRow, c.screenRow);
    if (c.down)
        pageDown();
    else
        pageUp();
    EXPECT_EQ(editor.cursorRow, c.cursorRowAfter);
    EXPECT_EQ(sheetWindow.screenRow, c.screenRow);
    int top = editor.cursorRow + 5 - sheetWindow.screenRow;
    EXPECT_EQ(top, c.windowTopAfter);
    EXPECT_EQ(rowText(5, 0, 2), ("r" + std::to_string(top) + "  ").substr(0, 3));
}

// Going down, the new window top is the smaller of top + 20 and lastRow - 19, so the window does
// not pass the last used row: from top 0, lastRow 39 gives 20 and lastRow 38 gives 19. Going up it
// is top - 20, but at least 0: cursor 17 on screen row 7 means top 15, which becomes 0, and the
// cursor lands on 17 - 15 = 2.
INSTANTIATE_TEST_SUITE_P(Cases, Paging, ::testing::Values(
    PageCase{"DownByTwenty", 60, 3, 8, true, 23, 20},
    PageCase{"DownToTheLastRow", 30, 0, 5, true, 11, 11},
    PageCase{"DownByTwentyEndsOnTheLastRow", 39, 3, 8, true, 23, 20},
    PageCase{"DownWhenTwentyWouldPassTheLastRow", 38, 3, 8, true, 22, 19},
    PageCase{"UpByTwenty", 71, 45, 10, false, 25, 20},
    PageCase{"UpToTheTop", 40, 17, 7, false, 2, 0}),
    caseName);

TEST_F(Sheet, PagingAtTheEndsDoesNothing) {
    // Twenty rows fill the window exactly: top is 3 + 5 - 8 = 0 and the last row shown is 19, so
    // neither direction has room to move.
    fillRows(20);
    placeCursor(3, 8);
    Grid before = screenGrid();
    pageDown();
    pageUp();
    EXPECT_EQ(editor.cursorRow, 3);
    EXPECT_EQ(screenGrid(), before);
}

TEST_F(Sheet, ShowPositionWritesTwoDigitsEach) {
    const struct {
        int row, col;
        const char* text;
    } cases[] = {{7, 5, "07 05"}, {71, 79, "71 79"}, {0, 0, "00 00"}, {12, 3, "12 03"}};
    for (const auto& c : cases) {
        editor.cursorRow = static_cast<std::int16_t>(c.row);
        editor.cursorCol = static_cast<std::int16_t>(c.col);
        showPosition();
        EXPECT_EQ(rowText(4, 73, 77), c.text);
    }
}

TEST_F(Sheet, TabStopsFromTheStartTable) {
    // Forward takes the first entry greater than the cursor, so 75 finds 79 at index 8. From 79 no
    // entry is greater and the last index, 19, results. Backward takes the nearest smaller entry
    // and stays at index 0 from column 0.
    const struct {
        bool forward;
        int from, to, index;
    } cases[] = {{true, 0, 9, 1},   {true, 75, 79, 8},  {true, 79, 79, 19},
                 {false, 10, 9, 1}, {false, 5, 0, 0},   {false, 0, 0, 0},
                 {false, 79, 69, 7}};
    for (const auto& c : cases) {
        editor.cursorCol = static_cast<std::int16_t>(c.from);
        int index = c.forward ? nextTabStop() : previousTabStop();
        EXPECT_EQ(editor.cursorCol, c.to) << c.from;
        EXPECT_EQ(index, c.index) << c.from;
    }
}

TEST_F(Sheet, NextTabStopGoesToLastEntryWhenNoneIsRightOfCursor) {
    // The stops run 0, 3, ... 57, all left of column 70. A forward tab then moves the cursor back
    // to the last entry, 19 * 3 = 57.
    for (int i = 0; i < tabStopCount; ++i) editor.tabStops[i] = static_cast<std::int16_t>(i * 3);
    editor.cursorCol = 70;
    EXPECT_EQ(nextTabStop(), 19);
    EXPECT_EQ(editor.cursorCol, 57);
}

TEST_F(Sheet, RedrawShowsALineFeedCellAndTheCellsBehindIt) {
    setSheetText(0, 0, "ab");
    // Code 10 has to appear as its CP437 glyph in column 2. If it acted as a line feed, "cd" would
    // not follow in columns 3 and 4.
    worksheet.sheet[0][2] = 10;
    setSheetText(0, 3, "cd");
    redrawWindow(0);
    EXPECT_EQ(rowText(5, 0, 5), "ab◙cd ");
}

}  // namespace
}  // namespace kritzl
