// The sheet window as high as the display shows it: rows 5..23 on a display
// of 24 rows, rows 5..24 on one of 25, and a resize between the two.
#include <gtest/gtest.h>

#include <string>

#include "mouse_test_support.h"
#include "named_cases.h"
#include "scripted_display.h"
#include "sheetwindow.h"
#include "test_keys.h"

namespace kritzl::test {
namespace {

// The row's first cells as fillRows writes them, blank-padded to four.
std::string rowLabel(int row) {
    std::string label = "r" + std::to_string(row);
    return label + std::string(4 - label.size(), ' ');
}

struct Height {
    const char* name;
    int shown;  // the display's rows
    int windowRows() const { return shown - SheetWindow::firstRow; }
};

void PrintTo(const Height& h, std::ostream* os) { *os << h.name; }

class WindowHeight : public KritzlTest, public ::testing::WithParamInterface<Height> {
protected:
    void SetUp() override {
        resetProgramShowing(GetParam().shown);
        fillRows(45);
        redrawWindow(0);
    }
    // The window shows sheet rows from `top` down to its bottom row; a
    // display of 24 rows leaves the grid's last row alone.
    void expectWindowFrom(const Grid& grid, int top) {
        const Height& h = GetParam();
        for (int i = 0; i < h.windowRows(); ++i)
            EXPECT_EQ(rowText(grid, SheetWindow::firstRow + i, 0, 3), rowLabel(top + i)) << "screen row " << 5 + i;
        if (h.shown < screenRows) {
            EXPECT_EQ(rowText(grid, screenRows - 1), std::string(screenCols, ' '));
        }
    }
};

// A move that reaches the window's bottom row, and where it leaves the
// cursor and the window, as numbers of the window's rows.
struct BottomMove {
    const char* name;
    Keys (*keys)(int windowRows);
    int (*cursorRow)(int windowRows);
    int (*top)(int windowRows);
    int cursorCol;
};

Keys times(int n, int code) { return Keys(static_cast<std::size_t>(n), code); }
Keys then(Keys first, const Keys& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const BottomMove bottomMoves[] = {
    {"Down past the bottom row scrolls one row", [](int rows) { return times(rows, down); },
     [](int rows) { return rows; }, [](int) { return 1; }, 0},
    {"Enter on the bottom row scrolls one row", [](int rows) { return times(rows, enter); },
     [](int rows) { return rows; }, [](int) { return 1; }, 0},
    {"typing past column 79 on the bottom row scrolls one row",
     [](int rows) { return then(times(rows - 1, down), {ext(keyEnd), 'x'}); },
     [](int rows) { return rows; }, [](int) { return 1; }, 0},
    {"PgDn moves by the window's rows", [](int) { return Keys{pgDn}; },
     [](int rows) { return rows; }, [](int rows) { return rows; }, 0},
    {"PgDn twice ends on the last used row", [](int) { return Keys{pgDn, pgDn}; },
     [](int rows) { return 44 - (rows - 1); }, [](int rows) { return 44 - (rows - 1); }, 0},
    {"PgDn then PgUp comes back", [](int) { return Keys{pgDn, down, pgUp}; },
     [](int) { return 1; }, [](int) { return 0; }, 0},
    {"the wheel from the bottom row scrolls three rows",
     [](int rows) { return then(times(rows - 1, down), {mouse(Kind::wheelDown, 10, 10)}); },
     [](int rows) { return rows + 2; }, [](int) { return 3; }, 0},
    {"a drag down to the bottom row stops there",
     [](int rows) { return drag({{5, 7}, {10, 7}, {4 + rows, 7}}); },
     [](int rows) { return rows - 1; }, [](int) { return 0; }, 7},
};

TEST_P(WindowHeight, MovesThatReachTheBottomRowScrollThereAndPageByTheWindowsRows) {
    const Height& h = GetParam();
    for (const BottomMove& move : bottomMoves) {
        SCOPED_TRACE(move.name);
        SetUp();
        runEditor(move.keys(h.windowRows()));
        const int top = move.top(h.windowRows()), row = move.cursorRow(h.windowRows());
        EXPECT_EQ(editor.cursorRow, row);
        EXPECT_EQ(editor.cursorCol, move.cursorCol);
        EXPECT_EQ(cursor(), (CursorPos{row - top + SheetWindow::firstRow, move.cursorCol}));
        expectWindowFrom(lastShown(), top);
    }
}

TEST_P(WindowHeight, ALoadedSheetFillsTheWindowDownToItsBottomRowOnly) {
    clearScreen();
    showLoadedSheet(false);
    expectWindowFrom(screenGrid(), 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowHeight,
                         ::testing::Values(Height{"TwentyFourRows", fewestShownRows}, Height{"TwentyFiveRows", screenRows}),
                         caseName);

// A resize while the editor reads keys: the cursor keeps its sheet row and
// the window, as high as the display now, shows it.
struct ResizeCase {
    const char* name;
    int shownBefore;
    Keys keys;  // from row 0 on screen row 5
    int cursorRow, screenRow;
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class Resizing : public KritzlTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Resizing, KeepsTheCursorsSheetRowInTheWindow) {
    const ResizeCase& c = GetParam();
    resetProgramShowing(c.shownBefore);
    fillRows(72);
    redrawWindow(0);
    runEditor(c.keys);
    EXPECT_EQ(editor.cursorRow, c.cursorRow);
    EXPECT_EQ(sheetWindow.screenRow, c.screenRow);
    EXPECT_EQ(sheetWindow.rows, shownRows() - SheetWindow::firstRow);
    const int top = c.cursorRow - (c.screenRow - SheetWindow::firstRow);
    for (int row = SheetWindow::firstRow; row < shownRows(); ++row)
        EXPECT_EQ(rowText(lastShown(), row, 0, 3), rowLabel(top + row - SheetWindow::firstRow)) << "screen row " << row;
    EXPECT_EQ(cursorAt(script().shown.size() - 1), (CursorPos{c.screenRow, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Resizing,
    ::testing::Values(
        ResizeCase{"ShrinkWithTheCursorOnRow24", screenRows, then(times(19, down), {Resize{24}}), 19, 23},
        ResizeCase{"ShrinkWithTheCursorAbove", screenRows, then(times(10, down), {Resize{24}}), 10, 15},
        ResizeCase{"GrowShowsOneRowMore", fewestShownRows, then(times(18, down), {Resize{25}}), 18, 23},
        ResizeCase{"GrowAtTheSheetsEndKeepsTheWindowInIt", fewestShownRows, then(times(71, down), {Resize{25}}), 71, 24},
        ResizeCase{"ThereAndBack", fewestShownRows,
                   then(times(18, down), {Resize{25}, down, Resize{24}, down}), 20, 23},
        ResizeCase{"BiggerThan25IsAs25", fewestShownRows, then(times(18, down), {Resize{40}, down}), 19, 24},
        ResizeCase{"WhileTheHelpIsOpenAfterIt", screenRows, then(times(19, down), {f1, Resize{24}, esc}), 19, 23}),
    caseName);

}  // namespace
}  // namespace kritzl::test
