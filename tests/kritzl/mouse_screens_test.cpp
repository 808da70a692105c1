// The mouse on every screen: a click on a label does what its key does, a
// click beside it nothing; the sheet window's press, drag and wheel, the
// block marked by a drag, the file-name list, and a double click's second
// click kept from the screen that the first one opened.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "block.h"
#include "editor.h"
#include "file_test_support.h"
#include "filemenu.h"
#include "help.h"
#include "menu.h"
#include "mouse_test_support.h"
#include "named_cases.h"
#include "prompts.h"
#include "scripted_display.h"
#include "sheetmouse.h"
#include "sheetscreen.h"
#include "sheetwindow.h"
#include "tabs.h"
#include "test_keys.h"

namespace kritzl::test {
namespace {

struct LabelledScreen {
    const char* name;
    std::span<const MenuItem> items;
    Keys before;  // the keys that turn to the page the items are on
    std::function<void()> run;
};

void PrintTo(const LabelledScreen& c, std::ostream* os) { *os << c.name; }

void askOverwrite() {
    writeFile("old.txt", "old");
    openWindow(nameWindowRect, doubleFrameStyle, attrInverse);
    overwriteRefused("old.txt");
}

const LabelledScreen labelledScreens[] = {
    {"Editor", editorMenuItems(), {}, editorLoop},
    {"BlockScreen", blockMenuItems(), {}, blockScreen},
    {"TabScreen", tabMenuItems(), {}, tabScreen},
    {"FileMenu", fileMenuItems(), {}, [] { fileMenu(); }},
    {"EditorHelpKeys", helpFooterItems(HelpWindow::editor, 0), {}, showEditorHelp},
    {"EditorHelpCharacters", helpFooterItems(HelpWindow::editor, 1), {f1}, showEditorHelp},
    {"FileMenuHelp", helpFooterItems(HelpWindow::fileMenu, 0), {}, showFileMenuHelp},
    {"BlockHelp", helpFooterItems(HelpWindow::block, 0), {}, showBlockHelp},
    {"TabHelp", helpFooterItems(HelpWindow::tab, 0), {}, showTabHelp},
    {"OverwriteQuestion", overwriteQuestionItems(), {}, askOverwrite},
    {"SaveFirstQuestion", saveFirstQuestionItems(), {}, [] { askSaveFirst(); }},
};

// What comes after the key or the click: a name typed where a prompt opens,
// then ESC until every screen has ended, and N for a question still open.
const Keys afterwards = {'q', enter, esc, esc, esc, esc, 'n'};

struct ScreenRun {
    std::vector<Grid> shown;
    std::string sheet;
};

// The screen from its start, in a directory of its own, with these events
// between the keys that turn its page and those that come afterwards.
ScreenRun runScreenWith(const LabelledScreen& screen, const Keys& events) {
    resetProgram();
    FileWorkspace dir;
    queue(screen.before);
    queue(events);
    queue(afterwards);
    allowRunningOut();
    screen.run();
    return {script().shown, sheetText(0) + sheetText(1)};
}

// The mouse run showed the key run's screens, with `extra` more reads
// where the events began.
void expectSameRun(ScreenRun mouseRun, const ScreenRun& keyRun, std::size_t at, std::size_t extra) {
    ASSERT_EQ(mouseRun.shown.size(), keyRun.shown.size() + extra);
    mouseRun.shown.erase(mouseRun.shown.begin() + long(at), mouseRun.shown.begin() + long(at + extra));
    for (std::size_t i = 0; i < keyRun.shown.size(); ++i) EXPECT_TRUE(sameScreen(mouseRun.shown[i], keyRun.shown[i])) << "read " << i;
    EXPECT_EQ(mouseRun.sheet, keyRun.sheet);
}

// A cell of the item's row just right of its text that no other item covers.
int besideItem(std::span<const MenuItem> items, const MenuItem& item) {
    const int col = item.col + itemWidth(item);
    return itemAt(items, item.row, col) ? -1 : col;
}

class LabelClicks : public KritzlTest, public ::testing::WithParamInterface<LabelledScreen> {};

TEST_P(LabelClicks, PressedAndLetGoOnALabelDoWhatItsKeyDoes) {
    const LabelledScreen& screen = GetParam();
    for (const MenuItem& item : screen.items) {
        SCOPED_TRACE(item.text);
        const ScreenRun byKey = runScreenWith(screen, {int(item.key)});
        const ScreenRun byClick = runScreenWith(screen, click(item.row, item.col, item.col + itemWidth(item) - 1));
        expectSameRun(byClick, byKey, screen.before.size(), 1);
    }
}

TEST_P(LabelClicks, BesideALabelOrLetGoOffItDoNothing) {
    const LabelledScreen& screen = GetParam();
    const ScreenRun untouched = runScreenWith(screen, {});
    for (const MenuItem& item : screen.items) {
        SCOPED_TRACE(item.text);
        const int beside = besideItem(screen.items, item);
        if (beside < 0) continue;
        expectSameRun(runScreenWith(screen, click(item.row, beside)), untouched, screen.before.size(), 2);
        expectSameRun(runScreenWith(screen, click(item.row, item.col, beside)), untouched, screen.before.size(), 2);
        expectSameRun(runScreenWith(screen, click(item.row, beside, item.col)), untouched, screen.before.size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelClicks, ::testing::ValuesIn(labelledScreens), caseName);

// The editor's help: "zurück: ESC" is on row 21, over the sheet window.
constexpr int helpBackRow = 21, helpBackCol = 54;

struct DoubleClick {
    const char* name;
    std::chrono::milliseconds apart;
    CursorPos cursorAfter;
};

class DoubleClickOnALabel : public KritzlTest {};

TEST_F(DoubleClickOnALabel, TheSecondClickIsLostWithTheScreenTheFirstClosedUnlessItCameLater) {
    const DoubleClick cases[] = {
        {"within 400 ms", std::chrono::milliseconds(399), {5, 0}},
        {"400 ms later", std::chrono::milliseconds(400), {helpBackRow, helpBackCol}},
    };
    for (const DoubleClick& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgram();
        TestClock clock(c.apart);
        queue({f1});
        queue(click(helpBackRow, helpBackCol));
        queue(click(helpBackRow, helpBackCol));
        runEditor();
        EXPECT_EQ(cursor(), c.cursorAfter);
    }
}

class SheetMouse : public KritzlTest {};

TEST_F(SheetMouse, APressPlacesTheCursorWithoutDrawingAndRaisesLastRow) {
    queue({ext(keyF4)});
    queue(click(12, 30));
    runEditor();
    EXPECT_EQ(cursorAt(script().shown.size() - 1), (CursorPos{12, 30}));
    EXPECT_EQ(rowText(4, 73, 77), "07 30");
    EXPECT_EQ(worksheet.lastRow, 7);
    for (int row = 0; row < 8; ++row) EXPECT_EQ(sheetText(row), std::string(80, ' ')) << row;
}

// The sheet and the screen after the keys, from a cursor put at (row, col).
struct After {
    std::string sheet;
    Grid screen;
    int lastRow;
};

After editorAfter(const Keys& codes, int shownRows = screenRows) {
    resetProgramShowing(shownRows);
    queue(codes);
    runEditor();
    std::string sheet;
    for (int row = 0; row < sheetRows; ++row) sheet += sheetText(row);
    return {sheet, lastShown(), worksheet.lastRow};
}

void expectSameAfter(const After& actual, const After& expected) {
    EXPECT_EQ(actual.sheet, expected.sheet);
    EXPECT_TRUE(sameScreen(actual.screen, expected.screen));
    EXPECT_EQ(actual.lastRow, expected.lastRow);
}

Keys with(Keys first, const Keys& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

TEST_F(SheetMouse, ADragIsTheArrowKeysAlongItsPathAndDrawsAsTheyDo) {
    // A box drawn with a double pen over a single line, every join made.
    const Keys line = with({ext(keyF2)}, {down, down, down, down, down, down, right, right, right, ext(keyF4)});
    const Keys arrows = with(line, {up, up, right, right, right, right, right, down, down, down, down, left, left, left,
                                    left, left, up, up});
    // From row 6, column 3 (screen row 11): jumps of several cells each.
    const Keys dragged = with(line, drag({{11, 3}, {9, 3}, {9, 8}, {13, 8}, {13, 3}, {11, 3}}));
    expectSameAfter(editorAfter(dragged), editorAfter(arrows));
}

TEST_F(SheetMouse, ADragWithDrawingOffOnlyMovesAndPastTheTopScrollsAsUpDoes) {
    Keys down30;
    for (int i = 0; i < 30; ++i) down30.push_back(down);
    Keys up5(5, up);
    // The cursor on screen row 5 (sheet row 11); the drag goes up into the menu.
    const Keys arrows = with(down30, with(Keys(19, up), with(up5, {'x'})));
    const Keys dragged = with(down30, with(Keys(19, up), with(drag({{5, 0}, {3, 0}, {2, 0}}), {'x'})));
    const After byArrows = editorAfter(arrows);
    expectSameAfter(editorAfter(dragged), byArrows);
    EXPECT_EQ(byArrows.sheet.find('x'), 6u * sheetCols);
}

TEST_F(SheetMouse, ADragIsOneUndoStepOfItsOwn) {
    const Keys lineByKeys = {ext(keyF2), right, right, right};
    const Keys draggedBox = drag({{8, 10}, {8, 14}, {10, 14}});
    const std::string lineOnly = editorAfter(lineByKeys).sheet;
    EXPECT_NE(editorAfter(with(lineByKeys, draggedBox)).sheet, lineOnly);
    EXPECT_EQ(editorAfter(with(with(lineByKeys, draggedBox), {altZ})).sheet, lineOnly);
    EXPECT_EQ(editorAfter(with(with(lineByKeys, draggedBox), {altZ, altZ})).sheet, std::string(sheetRows * sheetCols, ' '));
}

TEST_F(SheetMouse, TheWheelMovesThreeRowsAsUpAndDownWithoutDrawing) {
    Keys rows22;
    for (int i = 0; i < 22; ++i) rows22.push_back(down);
    const MouseEvent wheelDown = mouse(Kind::wheelDown, 10, 10), wheelUp = mouse(Kind::wheelUp, 10, 10);
    // Drawing off: the wheel is Down or Up three times; from row 22 the window scrolls.
    expectSameAfter(editorAfter(with(rows22, {wheelDown, wheelDown, wheelUp, 'x'})),
                    editorAfter(with(rows22, {down, down, down, down, down, down, up, up, up, 'x'})));
    // Drawing on: nothing drawn.
    const After drawingOn = editorAfter({ext(keyF4), wheelDown, wheelDown, wheelUp});
    EXPECT_EQ(drawingOn.sheet, std::string(sheetRows * sheetCols, ' '));
    EXPECT_EQ(drawingOn.lastRow, 6);
}

// The keys a hold stands for, in the editor on a display of 24 rows and of 25.
struct HeldCase {
    const char* name;
    Keys (*held)(int bottomRow);
    Keys (*arrows)(int windowRows);
};

Keys times(int n, int code) { return Keys(static_cast<std::size_t>(n), code); }

const HeldCase heldCases[] = {
    // Drawing a double line down the window and on below its bottom row.
    {"held on the bottom row scrolls and draws as Down",
     [](int bottom) {
         const MouseEvent hold = mouse(Kind::hold, bottom, 0);
         return Keys{ext(keyF4), mouse(Kind::press, 5, 0), mouse(Kind::drag, bottom, 0), hold, hold, hold,
                     mouse(Kind::release, bottom, 0), 'x'};
     },
     [](int rows) { return with(with({ext(keyF4)}, times(rows - 1 + 3, down)), {'x'}); }},
    {"held on the top row scrolls back as Up",
     [](int) {
         const MouseEvent hold = mouse(Kind::hold, 5, 0);
         return with(times(30, down), {mouse(Kind::press, 7, 0), mouse(Kind::drag, 5, 0), hold, hold,
                                       mouse(Kind::release, 5, 0), 'x'});
     },
     [](int rows) { return with(times(30, down), with(times(rows - 1 + 2, up), {'x'})); }},
    {"held in the key menu above scrolls back as Up",
     [](int) {
         const MouseEvent hold = mouse(Kind::hold, 2, 0);
         return with(times(30, down), {mouse(Kind::press, 5, 0), mouse(Kind::drag, 2, 0), hold,
                                       mouse(Kind::release, 2, 0), 'x'});
     },
     [](int rows) { return with(times(30, down), with(times(rows - 1 + 3 + 1, up), {'x'})); }},
    {"held inside the window does nothing",
     [](int) {
         const MouseEvent hold = mouse(Kind::hold, 9, 6);
         return Keys{ext(keyF4), mouse(Kind::press, 9, 6), hold, hold, mouse(Kind::release, 9, 6), 'x'};
     },
     [](int) { return with(with({ext(keyF4)}, click(9, 6)), {'x'}); }},
};

TEST_F(SheetMouse, TheButtonHeldOnTheWindowsEdgeScrollsARowAtEachHoldAsTheArrowsDo) {
    for (const HeldCase& c : heldCases) {
        for (int shown : {fewestShownRows, screenRows}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(shown) + " rows");
            const int windowRows = shown - SheetWindow::firstRow;
            expectSameAfter(editorAfter(c.held(shown - 1), shown), editorAfter(c.arrows(windowRows), shown));
        }
    }
}

TEST_F(SheetMouse, AHoldThatScrolledJoinsItsDragInOneUndoStep) {
    const MouseEvent hold = mouse(Kind::hold, 24, 4);
    const Keys held = {ext(keyF4), mouse(Kind::press, 5, 4), mouse(Kind::drag, 24, 4), hold, hold,
                       mouse(Kind::release, 24, 4)};
    EXPECT_NE(editorAfter(held).sheet, std::string(sheetRows * sheetCols, ' '));
    EXPECT_EQ(editorAfter(with(held, {altZ})).sheet, std::string(sheetRows * sheetCols, ' '));
}

struct Staircase {
    const char* name;
    SheetCell from, to;
    const char* steps;  // R, L, D, U
};

std::string stepsOf(const std::vector<Key>& keys) {
    std::string steps;
    for (Key key : keys) steps += codeOf(key) == keyRight ? 'R' : codeOf(key) == keyLeft ? 'L' : codeOf(key) == keyDown ? 'D' : 'U';
    return steps;
}

TEST(SheetPath, IsAStaircaseOfSingleStepsCloseToTheStraightLine) {
    const Staircase cases[] = {
        {"none", {3, 3}, {3, 3}, ""},
        {"right", {3, 3}, {3, 7}, "RRRR"},
        {"up", {3, 3}, {0, 3}, "UUU"},
        {"diagonal", {0, 0}, {3, 3}, "DRDRDR"},
        {"shallow", {0, 0}, {1, 6}, "RRRDRRR"},
        {"steep back", {6, 2}, {0, 0}, "UULUUULU"},
        {"long", {10, 0}, {12, 8}, "RRDRRRRDRR"},
    };
    for (const Staircase& c : cases) {
        std::vector<Key> keys;
        arrowsAlong(c.from, c.to, keys);
        EXPECT_EQ(stepsOf(keys), c.steps) << c.name;
    }
}

class BlockDrag : public KritzlTest {};

TEST_F(BlockDrag, MarksFromThePressCellToTheReleaseCellAndAltF8CopiesIt) {
    setSheetText(1, 2, "ab");
    setSheetText(2, 2, "cd");
    worksheet.lastRow = 2;
    queue(drag({{6, 2}, {7, 4}, {7, 3}}));
    queue(click(15, 40));
    queue({altF8, enter, esc});
    blockScreen();
    EXPECT_TRUE(wasShown(1, 40, "Blockanfang: 01/02"));
    EXPECT_TRUE(wasShown(2, 40, "Blockende  : 02/03"));
    EXPECT_EQ(sheetText(10, 40, 41), "ab");
    EXPECT_EQ(sheetText(11, 40, 41), "cd");
    EXPECT_EQ(rowText(lastShown(), 1, 53, 57), "10/40") << "the Enter after the drag marks a start corner";
    EXPECT_EQ(rowText(lastShown(), 2, 53, 57), "02/03");
    EXPECT_EQ(keysLeft(), 0u);
}

struct DragDirection {
    const char* name;
    std::pair<int, int> press, release;  // screen cells
};

TEST_F(BlockDrag, InAnyDirectionMarksTheTopLeftAndBottomRightCornersAndAltF8CopiesIt) {
    const DragDirection directions[] = {
        {"up and to the left", {7, 3}, {6, 2}},
        {"up and to the right", {7, 2}, {6, 3}},
        {"down and to the left", {6, 3}, {7, 2}},
    };
    for (const DragDirection& d : directions) {
        SCOPED_TRACE(d.name);
        resetProgram();
        setSheetText(1, 2, "ab");
        setSheetText(2, 2, "cd");
        worksheet.lastRow = 2;
        queue(drag({d.press, {9, 9}, d.release}));
        queue(click(15, 40));
        queue({altF8, esc});
        blockScreen();
        EXPECT_TRUE(wasShown(1, 40, "Blockanfang: 01/02"));
        EXPECT_TRUE(wasShown(2, 40, "Blockende  : 02/03"));
        EXPECT_EQ(sheetText(10, 40, 41), "ab");
        EXPECT_EQ(sheetText(11, 40, 41), "cd");
    }
}

TEST_F(BlockDrag, AClickWithoutAMoveOnlyMovesTheCursor) {
    queue(click(9, 12));
    queue({esc});
    blockScreen();
    EXPECT_EQ(rowText(lastShown(), 1, 53, 57), "00/00");
    EXPECT_EQ(rowText(lastShown(), 2, 53, 57), "00/00");
    EXPECT_EQ(cursorAt(script().shown.size() - 1), (CursorPos{9, 12}));
    EXPECT_EQ(blockScreenState.nextCorner, Corner::start);
}

class ListMouse : public KritzlTest {};

// The list shows names on rows 6.. from column 66; the bar starts on row 6.
constexpr int firstNameRow = 6, nameCol = 70;

struct ListCase {
    const char* name;
    Keys events;
    const char* picked;
};

TEST_F(ListMouse, AClickMovesTheBarAndOneOnTheBarOrADoubleClickPicksTheName) {
    FileWorkspace dir;
    const std::vector<std::string> names = {"a.txt", "b.txt", "c.txt", "d.txt"};  // as listed, by name
    for (const std::string& name : {names[2], names[0], names[3], names[1]}) writeFile(name, "x");
    const MouseEvent wheelDown = mouse(Kind::wheelDown, 10, 10), wheelUp = mouse(Kind::wheelUp, 10, 10);
    const ListCase cases[] = {
        // The press picks; its release comes to the screen after the list.
        {"press on the bar", {mouse(Kind::press, firstNameRow, nameCol)}, names[0].c_str()},
        {"double click", with(click(firstNameRow + 2, nameCol), {mouse(Kind::press, firstNameRow + 2, nameCol)}),
         names[2].c_str()},
        {"click, then Enter", with(click(firstNameRow + 3, 66), {enter}), names[3].c_str()},
        {"wheel", {wheelDown, wheelDown, wheelUp, enter}, names[1].c_str()},
        {"below the names, then Enter", with(click(firstNameRow + 6, nameCol), {enter}), names[0].c_str()},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        char name[fileNameSize] = "";
        queue(c.events);
        EXPECT_EQ(promptFileName(0, name), 0);
        EXPECT_STREQ(name, c.picked);
        EXPECT_EQ(keysLeft(), 0u);
    }
}

// Once a name is being typed, the list is gone: a click where a name stood,
// a drag or the wheel neither types, nor picks, nor ends the name.
TEST_F(ListMouse, InTheNameFieldTheMouseTypesNothing) {
    FileWorkspace dir;
    writeFile("bild.txt", "x");
    const Keys gestures = with(with(click(firstNameRow, nameCol), drag({{10, 50}, {10, 60}})),
                               {mouse(Kind::wheelUp, 10, 60), mouse(Kind::wheelDown, 10, 60)});
    for (int code : {'n', 'e', 'u'}) queue(with({code}, gestures));
    queue({enter});
    char name[fileNameSize] = "";
    EXPECT_EQ(promptFileName(0, name), 1);
    EXPECT_STREQ(name, "neu");
    EXPECT_EQ(keysLeft(), 0u);
    closeWindow();
}

}  // namespace
}  // namespace kritzl::test
