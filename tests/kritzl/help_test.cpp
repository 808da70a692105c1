// The help windows: every page against its golden screen, in German and in
// English, the attributes they open in, the keys they answer, and the screen
// they give back; the editor's key menu in English against its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "block.h"
#include "editor.h"
#include "filemenu.h"
#include "help.h"
#include "named_cases.h"
#include "scripted_display.h"
#include "tabs.h"

namespace kritzl::test {
namespace {

class Help : public KritzlTest {};

// A golden screen: golden/NAME.txt holds the 25 rows as the user sees them,
// golden/NAME.attr.txt their attributes, '#' inverse and '.' normal. With
// KRITZL_GOLDEN_UPDATE set, the test writes them from what the program shows
// instead (and fails, so that they are read before they are committed).
std::string goldenPath(const std::string& name, const char* layer) {
    return std::string(KRITZL_GOLDEN_DIR) + "/" + name + layer;
}

std::string screenText(const Grid& grid) {
    std::string text;
    for (int row = 0; row < screenRows; ++row) text += rowText(grid, row) + "\n";
    return text;
}

std::string attributeText(const Grid& grid) {
    std::string text;
    for (int row = 0; row < screenRows; ++row) {
        for (int col = 0; col < screenCols; ++col) text += grid[row][col].attr == attrInverse ? '#' : '.';
        text += '\n';
    }
    return text;
}

std::string readGolden(const std::string& name, const char* layer) {
    std::ifstream in(goldenPath(name, layer), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        out.push_back(text.substr(at, end - at));
    return out;
}

bool updatingGolden() { return std::getenv("KRITZL_GOLDEN_UPDATE") != nullptr; }

void expectGolden(const std::string& name, const char* layer, const std::string& shown) {
    if (updatingGolden()) {
        std::ofstream(goldenPath(name, layer), std::ios::binary) << shown;
        ADD_FAILURE() << "wrote " << goldenPath(name, layer) << ": check it by eye";
        return;
    }
    EXPECT_EQ(shown, readGolden(name, layer)) << goldenPath(name, layer);
}

// The help page's window, rows top..bottom of its golden screen, stands there.
::testing::AssertionResult showsPage(const Grid& grid, Rect rect, const std::string& page) {
    const std::vector<std::string> golden = lines(readGolden(page, ".txt"));
    if (golden.size() != static_cast<std::size_t>(screenRows))
        return ::testing::AssertionFailure() << "no golden screen " << goldenPath(page, ".txt");
    for (int row = rect.top; row <= rect.bottom; ++row)
        if (rowText(grid, row) != golden[row])
            return ::testing::AssertionFailure() << "row " << row << " is not page " << page << "'s:\n"
                                                 << rowText(grid, row) << "\n" << golden[row];
    return ::testing::AssertionSuccess();
}

// Each page as the user reaches it: the keys from the screen it helps with,
// the key read at which the page is up, and the row of the cursor then
// (hidden below the screen while a page is up).
struct UserView {
    const char* name;  // the golden screen
    void (*screen)();
    std::vector<int> script;
    std::size_t pageShownAt;
    const char* language = "de";
    int cursorRow = 25;
};

void PrintTo(const UserView& v, std::ostream* os) { *os << v.name; }

const UserView userViews[] = {
    {"help_editor1", editorLoop, {ext(keyF1), 27, 27}, 1},
    {"help_editor2", editorLoop, {ext(keyF1), ext(keyF1), 27, 27}, 2},
    {"help_filemenu", [] { fileMenu(); }, {ext(keyF1), 27, 27}, 1},
    {"help_block", editorLoop, {ext(keyAltF10), ext(keyF1), 27, 27, 27}, 2},
    {"help_tab", editorLoop, {ext(keyCtrlF10), ext(keyF1), 27, 27, 27}, 2},
    {"help_editor1_en", editorLoop, {ext(keyF1), 27, 27}, 1, "en"},
    {"help_editor2_en", editorLoop, {ext(keyF1), ext(keyF1), 27, 27}, 2, "en"},
    {"help_filemenu_en", [] { fileMenu(); }, {ext(keyF1), 27, 27}, 1, "en"},
    {"help_block_en", editorLoop, {ext(keyAltF10), ext(keyF1), 27, 27, 27}, 2, "en"},
    {"help_tab_en", editorLoop, {ext(keyCtrlF10), ext(keyF1), 27, 27, 27}, 2, "en"},
    {"keymenu_en", editorLoop, {27}, 0, "en", 5},
};

class HelpPages : public Help, public ::testing::WithParamInterface<UserView> {};

TEST_P(HelpPages, LookAsTheirGoldenScreens) {
    const UserView& v = GetParam();
    speak(v.language);
    for (int key : v.script) keys({key});
    v.screen();
    ASSERT_GT(script().shown.size(), v.pageShownAt);
    const Grid& page = shownAt(v.pageShownAt);
    expectGolden(v.name, ".txt", screenText(page));
    expectGolden(v.name, ".attr.txt", attributeText(page));
    EXPECT_EQ(cursorAt(v.pageShownAt).row, v.cursorRow);
}

INSTANTIATE_TEST_SUITE_P(Help, HelpPages, ::testing::ValuesIn(userViews), caseName);

struct HelpWindow {
    const char* name;
    void (*show)();
    Rect rect;
    std::uint8_t interior;
    const char* firstPage;
    const char* secondPage;  // nullptr: the window has one page
};

void PrintTo(const HelpWindow& c, std::ostream* os) { *os << c.name; }

const HelpWindow helpWindows[] = {
    {"Editor", showEditorHelp, {7, 0, 22, 79}, attrInverse, "help_editor1", "help_editor2"},
    {"FileMenu", showFileMenuHelp, {4, 0, 23, 79}, attrNormal, "help_filemenu", nullptr},
    {"Block", showBlockHelp, {7, 0, 18, 79}, attrInverse, "help_block", nullptr},
    {"Tab", showTabHelp, {7, 0, 23, 79}, attrInverse, "help_tab", nullptr},
};

// Something on every cell, in both attributes, to see it come back.
void fillScreen() {
    for (int row = 0; row < screenRows; ++row)
        for (int col = 0; col < screenCols; ++col) {
            setAttr((row + col) % 3 == 0 ? attrInverse : attrNormal);
            gotoCell(row, col);
            putCell(static_cast<std::uint8_t>('A' + (row * 7 + col) % 58));
        }
}

class HelpWindows : public Help, public ::testing::WithParamInterface<HelpWindow> {};

// The frame is drawn in whatever attribute was current, the interior in the
// window's own; every interior cell is written, no end marker among them.
TEST_P(HelpWindows, FrameTakesTheCurrentAttributeAndThePageFillsTheInterior) {
    const HelpWindow& w = GetParam();
    const std::uint8_t before = w.interior == attrInverse ? attrNormal : attrInverse;
    setAttr(before);
    keys({27});
    w.show();

    const Grid& open = shownAt(0);
    EXPECT_EQ(cursorAt(0).row, 25);
    for (int row = w.rect.top; row <= w.rect.bottom; ++row)
        for (int col = 0; col < screenCols; ++col) {
            const bool edge = row == w.rect.top || row == w.rect.bottom || col == 0 || col == 79;
            ASSERT_EQ(open[row][col].attr, edge ? before : w.interior) << row << "," << col;
            ASSERT_NE(open[row][col].ch, 0) << "end marker inside the page at " << row << "," << col;
        }
    EXPECT_TRUE(showsPage(open, w.rect, w.firstPage));
}

TEST_P(HelpWindows, EscGivesTheScreenBackCellForCell) {
    const HelpWindow& w = GetParam();
    fillScreen();
    const std::uint8_t before = w.interior == attrInverse ? attrNormal : attrInverse;
    setAttr(before);
    const Grid under = screenGrid();
    keys({ext(keyF1), 27});
    w.show();
    EXPECT_TRUE(sameScreen(screenGrid(), under));
    EXPECT_EQ(currentAttr(), before);
    EXPECT_EQ(cursor().row, 25);
    EXPECT_EQ(keysLeft(), 0u);
}

// Letters, Enter and extended keys change nothing; F1 turns the page where
// there is a second one.
TEST_P(HelpWindows, OnlyF1TurnsAndOnlyWhereThereAreTwoPages) {
    const HelpWindow& w = GetParam();
    keys({'a', 13, ext(keyF2), ext(keyDown), ext(keyF10), ext(keyF1), 'x', ext(keyF1), 27});
    w.show();
    const std::size_t afterFirstF1 = 6;
    const std::size_t afterSecondF1 = 8;
    for (std::size_t read = 1; read < afterFirstF1; ++read) {
        EXPECT_TRUE(sameScreen(shownAt(read), shownAt(0))) << "after key " << read;
        EXPECT_EQ(cursorAt(read).row, 25);
    }
    if (w.secondPage) {
        EXPECT_TRUE(showsPage(shownAt(afterFirstF1), w.rect, w.secondPage));
    } else {
        EXPECT_TRUE(sameScreen(shownAt(afterFirstF1), shownAt(0)));
    }
    EXPECT_TRUE(sameScreen(shownAt(afterFirstF1 + 1), shownAt(afterFirstF1)));
    EXPECT_TRUE(sameScreen(shownAt(afterSecondF1), shownAt(0)));
    EXPECT_EQ(cursorAt(afterSecondF1).row, 25);
}

INSTANTIATE_TEST_SUITE_P(Help, HelpWindows, ::testing::ValuesIn(helpWindows), caseName);

TEST_F(Help, EditorHelpAlwaysOpensOnPageOne) {
    keys({ext(keyF1), 27});
    showEditorHelp();
    keys({27});
    showEditorHelp();
    EXPECT_TRUE(showsPage(lastShown(), helpWindows[0].rect, helpWindows[0].firstPage));
}

TEST_F(Help, F1InTheEditorOpensItsHelpAndReturnsToTheEditor) {
    keys({ext(keyF2), 'a', ext(keyF1), ext(keyF1), 27, ext(keyRight), 27});
    editorLoop();
    const std::size_t beforeHelp = 2;  // the editor as F1 is read
    const HelpWindow& editor = helpWindows[0];
    EXPECT_TRUE(showsPage(shownAt(3), editor.rect, editor.firstPage));
    EXPECT_TRUE(showsPage(shownAt(4), editor.rect, editor.secondPage));
    EXPECT_TRUE(sameScreen(shownAt(5), shownAt(beforeHelp)));
    EXPECT_EQ(cursorAt(5), (CursorPos{5, 1}));
    EXPECT_EQ(currentAttr(), attrNormal);
    // drawing went on through the help window
    EXPECT_EQ(sheetText(0, 0, 2), "a─ ");
    EXPECT_EQ(rowText(4, 2, 12), "[─]Zeichnen");
}

}  // namespace
}  // namespace kritzl::test
