// The screen layer: cell writes, scrolling, frames, frame texts and windows.
#include <string>

#include <gtest/gtest-spi.h>

#include "scripted_display.h"

namespace kritzl {
namespace {

using namespace kritzl::test;

// Draws on the program's grid and reads the cells, attributes and cursor back. gotoCell sets where
// putCell and putText write, while setCursor moves the hardware cursor that echoChar follows.
// Rectangles give top, left, bottom and right, with the edges included. Windows form a stack:
// closing one brings back the cells and the attribute from before it was opened. A text shorter
// than its frame ends in a cell with code 0, and appendWindowText continues from that cell.
class ScreenLayer : public KritzlTest {};

// Inside the frame lie rows 1 to 3 and columns 1 to 78, which is 234 cells.
const Rect menu{0, 0, 4, 79};

TEST_F(ScreenLayer, PutTextWrapsAtColumn79AndStopsAtNewline) {
    std::string row(80, 'x');
    gotoCell(3, 0);
    // Of the 82 characters, 80 fill row 3 and the last two go on at the start of row 4.
    putText((row + "yz").c_str());
    EXPECT_EQ(rowText(3), row);
    EXPECT_EQ(rowText(4, 0, 2), "yz ");

    gotoCell(6, 10);
    // The newline ends the text instead of starting a row, so cd is dropped.
    putText("ab\ncd");
    EXPECT_EQ(rowText(6, 10, 13), "ab  ");
}

TEST_F(ScreenLayer, PutCellUsesCurrentAttributeAndCp437Glyphs) {
    setAttr(attrInverse);
    gotoCell(2, 5);
    putCell(205);
    gotoCell(2, 6);
    putCell(1);
    EXPECT_EQ(rowText(2, 5, 6), "═☺");
    EXPECT_EQ(attrAt(2, 5), attrInverse);
    // The cell beside the last one written keeps its attribute.
    EXPECT_EQ(attrAt(2, 7), attrNormal);
}

TEST_F(ScreenLayer, ScrollUpAndDownMoveOnlyTheRectangle) {
    for (int r = 0; r < screenRows; ++r) {
        gotoCell(r, 0);
        // Row 0 gets A and row 24 gets Y, so a letter tells which row it came from.
        putCell(static_cast<std::uint8_t>('A' + r));
    }
    // Row 5 held F, which is lost; G moves up into it and row 24 is blanked in the given
    // attribute.
    scrollUp(Rect{5, 0, 24, 79}, 1, attrInverse);
    EXPECT_EQ(charAt(4, 0), 'E');
    EXPECT_EQ(charAt(5, 0), 'G');
    EXPECT_EQ(charAt(23, 0), 'Y');
    EXPECT_EQ(charAt(24, 0), ' ');
    EXPECT_EQ(attrAt(24, 0), attrInverse);
    // The fill attribute goes with the call and does not become the current one.
    EXPECT_EQ(currentAttr(), attrNormal);

    // Rows 5 and 6 become blank and G goes from row 5 to row 7, while E above the rectangle stays.
    scrollDown(Rect{5, 0, 24, 79}, 2, attrNormal);
    EXPECT_EQ(charAt(6, 0), ' ');
    EXPECT_EQ(charAt(7, 0), 'G');
    EXPECT_EQ(charAt(4, 0), 'E');

    // A count of 0 clears the whole rectangle instead of moving nothing.
    scrollUp(Rect{0, 0, 1, 9}, 0, attrInverse);
    EXPECT_EQ(rowText(1, 0, 10), "           ");
    EXPECT_EQ(attrAt(1, 9), attrInverse);
    EXPECT_EQ(attrAt(1, 10), attrNormal);
}

TEST_F(ScreenLayer, FrameTextFillsInteriorWithoutMarkerWhenExactlyAsLong) {
    std::string full(234, 'm');
    frameText(menu, full.c_str());
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(rowText(r, 1, 78), std::string(78, 'm'));
    // A full interior has no room for the marker, and none may spill onto the bottom edge.
    EXPECT_EQ(charAt(4, 1), ' ');
}

TEST_F(ScreenLayer, FrameTextLeavesEndMarkerAfterShorterText) {
    frameText(menu, std::string(300, 'q').c_str());  // old contents under the marker
    // 156 is two rows of 78, so the marker falls on the first cell of row 3 and the old q stays
    // behind it.
    frameText(menu, std::string(156, 'm').c_str());
    EXPECT_EQ(rowText(2, 1, 78), std::string(78, 'm'));
    EXPECT_EQ(charAt(3, 1), 0);
    EXPECT_EQ(charAt(3, 2), 'q');
    EXPECT_EQ(charAt(0, 0), ' ');  // the frame edge is not written
}

TEST_F(ScreenLayer, FrameUsesItsCharactersAndLeavesInteriorAlone) {
    gotoCell(2, 2);
    putCell('i');
    drawDoubleFrame(Rect{1, 1, 3, 4});
    EXPECT_EQ(rowText(1, 1, 4), "╔══╗");
    EXPECT_EQ(rowText(2, 1, 4), "║i ║");
    EXPECT_EQ(rowText(3, 1, 4), "╚══╝");
}

TEST_F(ScreenLayer, OpenAndCloseWindowRestoreCellsAndAttribute) {
    setAttr(attrInverse);
    gotoCell(10, 10);
    putText("under");
    setAttr(attrNormal);
    Grid before = screenGrid();

    // The 2 asks for the double frame checked below.
    ASSERT_EQ(openWindow(Rect{8, 8, 12, 30}, 2, attrInverse), done);
    EXPECT_EQ(rowText(8, 8, 10), "╔══");
    EXPECT_EQ(attrAt(8, 8), attrNormal);   // frame in the attribute before the open
    EXPECT_EQ(attrAt(10, 10), attrInverse);
    EXPECT_EQ(charAt(10, 10), ' ');
    EXPECT_EQ(currentAttr(), attrInverse);

    EXPECT_EQ(closeWindow(), done);
    EXPECT_EQ(screenGrid(), before);
    EXPECT_EQ(currentAttr(), attrNormal);
    // The stack is empty again, so a second close is refused.
    EXPECT_EQ(closeWindow(), refused);
}

TEST_F(ScreenLayer, SeventhWindowIsRefused) {
    // Six windows may be open at once, even on the same rectangle.
    for (int i = 0; i < 6; ++i) ASSERT_EQ(openWindow(Rect{0, 0, 3, 3}, 0, attrInverse), done);
    Grid before = screenGrid();
    EXPECT_EQ(openWindow(Rect{10, 10, 20, 20}, 2, attrNormal), refused);
    EXPECT_EQ(screenGrid(), before);
    // Six closes succeed and the seventh does not, so the refused open took no place on the stack.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(closeWindow(), done);
    EXPECT_EQ(closeWindow(), refused);
}

TEST_F(ScreenLayer, WindowOperationsRefuseWithNoWindowOpen) {
    std::int16_t index = 0;
    Grid before = screenGrid();
    EXPECT_EQ(windowText("x"), refused);
    EXPECT_EQ(appendWindowText("x"), refused);
    EXPECT_EQ(addLineBottom("x"), refused);
    EXPECT_EQ(addLineTop("x"), refused);
    EXPECT_EQ(selectBar(index, 1), refused);
    EXPECT_EQ(windowCursor(0, 0), refused);
    EXPECT_EQ(screenGrid(), before);
}

TEST_F(ScreenLayer, AppendWindowTextContinuesAtEndMarker) {
    openWindow(Rect{2, 2, 8, 33}, 2, attrInverse);  // interior 30 columns
    // Two full rows of 30 put the marker at row 5, column 3, where the appended text begins.
    windowText(std::string(60, 'a').c_str());
    setAttr(attrNormal);
    appendWindowText("J/N");
    // rowText gives the marker as a blank, so the code 0 itself is checked through charAt below.
    EXPECT_EQ(rowText(5, 3, 6), "J/N ");
    EXPECT_EQ(attrAt(5, 3), attrNormal);
    EXPECT_EQ(charAt(5, 6), 0);
}

TEST_F(ScreenLayer, AddLineBottomBuildsListFromTop) {
    openWindow(Rect{0, 0, 4, 9}, 2, attrInverse);  // 3 rows of 8
    addLineBottom("one");
    addLineBottom("two");
    addLineBottom("three");
    EXPECT_EQ(rowText(1, 1, 8), "one     ");
    EXPECT_EQ(rowText(2, 1, 8), "two     ");
    EXPECT_EQ(rowText(3, 1, 8), "three   ");
    addLineBottom("abcdefghijk");  // wraps onto a second line
    // The 11 characters need two rows, so one and two scroll away and three moves up to row 1.
    EXPECT_EQ(rowText(1, 1, 8), "three   ");
    EXPECT_EQ(rowText(2, 1, 8), "abcdefgh");
    EXPECT_EQ(rowText(3, 1, 8), "ijk     ");
    EXPECT_EQ(rowText(0, 0, 9), "╔════════╗");
}

TEST_F(ScreenLayer, AddLineTopMirrorsAddLineBottom) {
    openWindow(Rect{0, 0, 4, 9}, 2, attrInverse);
    addLineTop("one");
    addLineTop("two");
    EXPECT_EQ(rowText(1, 1, 8), "two     ");
    EXPECT_EQ(rowText(2, 1, 8), "one     ");
    // 30 characters meet 24 cells; what does not fit must not touch the frame.
    addLineTop(std::string(30, 'z').c_str());  // more than the interior holds
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(rowText(r, 1, 8), std::string(8, 'z'));
}

TEST_F(ScreenLayer, SelectBarMovesAndWrapsTheHighlight) {
    openWindow(Rect{0, 0, 5, 9}, 2, attrInverse);  // interior rows 1..4
    struct Step {
        std::int16_t given;  // what the caller's variable holds; -1 keeps the last result
        int action;
        std::int16_t after;
    };
    // Traced from 0: action 1 goes down to 1, 99 jumps to the last row, 1 wraps from 3 to 0, 2
    // wraps up from 0 to 3, and 0 goes to the first row. An index of 7 is outside the four rows
    // and ends at 1, just as a start from 0 does.
    const Step steps[] = {{0, 1, 1}, {-1, 99, 3}, {-1, 1, 0}, {-1, 2, 3},
                          {-1, 0, 0}, {7, 1, 1}};
    std::int16_t index = 0;
    for (const Step& s : steps) {
        if (s.given != -1) index = s.given;
        EXPECT_EQ(selectBar(index, s.action), done);
        EXPECT_EQ(index, s.after) << "action " << s.action;
        // The bar is the row in attrNormal, since the window itself is inverse.
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(attrAt(r, 1), r - 1 == s.after ? attrNormal : attrInverse) << "row " << r;
        EXPECT_EQ(attrAt(s.after + 1, 8), attrNormal);
        EXPECT_EQ(attrAt(s.after + 1, 9), attrNormal);  // the frame keeps its attribute
        EXPECT_EQ(currentAttr(), attrInverse);
    }
}

TEST_F(ScreenLayer, WindowCursorStopsInsideTheFrame) {
    openWindow(Rect{5, 10, 9, 20}, 2, attrInverse);
    windowCursor(1, 2);
    // The interior begins at row 6, column 11, and the offsets 1 and 2 are added to that.
    EXPECT_EQ(cursor(), (CursorPos{7, 13}));
    windowCursor(10, 40);
    // Offsets that are too large stop at the last interior cell.
    EXPECT_EQ(cursor(), (CursorPos{8, 19}));
}

TEST_F(ScreenLayer, ReadInputShowsTheGridThenGivesOneWholeInput) {
    gotoCell(0, 0);
    putCell('s');
    // One row below the grid, whose last row is 24; the position must be recorded as given.
    setCursor(25, 0);
    keys({'a', ext(keyF10), ext(keyDown), 27});
    const MouseEvent click{MouseEvent::Kind::press, 7, 3};
    // keys takes only codes, so a mouse event goes straight into the queue.
    script().queued.push_back(click);
    EXPECT_EQ(readInput(), Input{plain('a')});
    EXPECT_EQ(readInput(), Input{extended(keyF10)});
    EXPECT_EQ(readInput(), Input{extended(keyDown)});
    EXPECT_EQ(readInput(), Input{escKey});
    EXPECT_EQ(readInput(), Input{click});
    EXPECT_EQ(rowText(shownAt(0), 0, 0, 0), "s");
    EXPECT_EQ(cursorAt(0), (CursorPos{25, 0}));
    EXPECT_EQ(script().shown.size(), 5u) << "one read, and one showing, per input";
}

TEST_F(ScreenLayer, EchoCharWritesInConsoleAttributeAtCursor) {
    setAttr(attrInverse);
    // Echoed characters ignore the inverse attribute set above and move the hardware cursor, here
    // from column 4 to 6.
    setCursor(3, 4);
    echoChar('x');
    echoChar('y');
    EXPECT_EQ(rowText(3, 4, 5), "xy");
    EXPECT_EQ(attrAt(3, 4), attrNormal);
    EXPECT_EQ(cursor(), (CursorPos{3, 6}));
}

TEST_F(ScreenLayer, ClearScreenBlanksAllAndHomesCursor) {
    setAttr(attrInverse);
    gotoCell(24, 79);
    putCell('z');
    setCursor(10, 10);
    clearScreen();
    EXPECT_EQ(charAt(24, 79), ' ');
    EXPECT_EQ(attrAt(24, 79), attrNormal);
    EXPECT_EQ(cursor(), (CursorPos{0, 0}));
    // The blanks are written in attrNormal, but the current attribute is left alone.
    EXPECT_EQ(currentAttr(), attrInverse);
}

TEST_F(ScreenLayer, RunningOutOfKeysFailsInsteadOfHanging) {
    // Matches escapesPastEnd in the scripted display: 20 reads are answered with Esc and the next
    // one throws.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(readInput(), Input{escKey});
    EXPECT_THROW(readInput(), std::runtime_error);
    // The check must fail here, and this macro takes that failure as the expected result.
    // allowRunningOut comes afterwards, because it silences the same check.
    EXPECT_NONFATAL_FAILURE(expectScriptNotOverrun(), "after the script ran out");
    allowRunningOut();
}

}  // namespace
}  // namespace kritzl
