// The menu items of every screen: each shown where its list says, each key
// shown bound in that screen, each clicked as its key on its text as drawn
// and nowhere else, and a cell found back to its item.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <span>

#include "block.h"
#include "clicks.h"
#include "editor.h"
#include "file_test_support.h"
#include "filemenu.h"
#include "help.h"
#include "menu.h"
#include "named_cases.h"
#include "prompts.h"
#include "scripted_display.h"
#include "test_keys.h"
#include "sheetscreen.h"
#include "tabs.h"

namespace kritzl::test {
namespace {

// Ties a screen's item list to the check of the keys it takes and to a way of drawing it. For each
// screen two tests call show and hold the list against the first recorded frame: one compares the
// labels and asks binds about their keys, the other clicks along the whole row of each label. show
// has to queue its keys before it enters the screen, ending with one that leaves it.
struct ScreenItems {
    const char* name;
    std::span<const MenuItem> items;
    bool (*binds)(Key key);
    std::function<void()> show;  // runs the screen so that shownAt(0) holds it
};

void PrintTo(const ScreenItems& c, std::ostream* os) { *os << c.name; }

// F1 turns the page and adds a frame, so the frames before the wanted page are dropped afterwards.
// With turns at 1 the frames are page 0 and page 1, and erasing the first leaves page 1 at
// shownAt(0).
void showHelpPage(void (*help)(), int turns) {
    for (int i = 0; i < turns; ++i) keys({f1});
    keys({esc});
    help();
    script().shown.erase(script().shown.begin(), script().shown.begin() + turns);
}

const ScreenItems screens[] = {
    {"Editor", editorMenuItems(), editorBinds, [] { keys({esc}); editorLoop(); }},
    {"BlockScreen", blockMenuItems(), blockScreenBinds, [] { keys({esc}); blockScreen(); }},
    {"TabScreen", tabMenuItems(), tabScreenBinds, [] { keys({esc}); tabScreen(); }},
    {"FileMenu", fileMenuItems(), fileMenuBinds, [] { keys({esc}); fileMenu(); }},
    {"EditorHelpKeys", helpFooterItems(HelpWindow::editor, 0), helpBinds, [] { showHelpPage(showEditorHelp, 0); }},
    {"EditorHelpCharacters", helpFooterItems(HelpWindow::editor, 1), helpBinds,
     [] { showHelpPage(showEditorHelp, 1); }},
    {"FileMenuHelp", helpFooterItems(HelpWindow::fileMenu, 0), helpBinds, [] { showHelpPage(showFileMenuHelp, 0); }},
    {"BlockHelp", helpFooterItems(HelpWindow::block, 0), helpBinds, [] { showHelpPage(showBlockHelp, 0); }},
    {"TabHelp", helpFooterItems(HelpWindow::tab, 0), helpBinds, [] { showHelpPage(showTabHelp, 0); }},
    {"OverwriteQuestion", overwriteQuestionItems(), answersQuestion, [] {
         FileWorkspace dir;
         writeFile("old.txt", "old");
         openWindow(nameWindowRect, doubleFrameStyle, attrInverse);
         keys({'N'});
         overwriteRefused("old.txt");
     }},
    {"SaveFirstQuestion", saveFirstQuestionItems(), answersQuestion, [] { keys({'N'}); askSaveFirst(); }},
};

class MenuItems : public KritzlTest, public ::testing::WithParamInterface<ScreenItems> {};

TEST_P(MenuItems, EachStandsWhereItsListSaysAndItsKeyIsBound) {
    const ScreenItems& screen = GetParam();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(screen.items.empty());
    screen.show();
    allowRunningOut();
    for (const MenuItem& item : screen.items) {
        SCOPED_TRACE(item.text);
        EXPECT_TRUE(screen.binds(item.key));
        EXPECT_EQ(rowText(shownAt(0), item.row, item.col, item.col + itemWidth(item) - 1), item.text);
    }
}

// The key a click (press and release) on the cell gives, or none.
std::optional<Key> clickedKey(std::span<const MenuItem> items, int row, int col) {
    routeMouse(items, {MouseEvent::Kind::press, row, col});
    const MouseRoute route = routeMouse(items, {MouseEvent::Kind::release, row, col});
    if (route.to != MouseRoute::To::label) return std::nullopt;
    return route.key;
}

// A cell is UTF-8 text, so a box character or an umlaut has more than one byte and counts as
// neither letter nor digit.
bool isLetterOrDigit(const std::string& cell) {
    return cell.size() == 1 && std::isalnum(static_cast<unsigned char>(cell[0]));
}

TEST_P(MenuItems, EachClicksAsItsKeyExactlyWhereItsTextIsDrawn) {
    const ScreenItems& screen = GetParam();
    screen.show();
    allowRunningOut();
    const Grid& drawn = shownAt(0);
    for (const MenuItem& item : screen.items) {
        SCOPED_TRACE(item.text);
        const int first = item.col, last = item.col + itemWidth(item) - 1;
        for (int col = 0; col < screenCols; ++col) {
            const bool onText = col >= first && col <= last;
            // An empty optional equals no key, and another label's cells give that label's key, so
            // this holds only while no two items of a row share a key.
            EXPECT_EQ(clickedKey(screen.items, item.row, col) == item.key, onText) << "column " << col;
        }
        // The text drawn does not read on beyond the area on either side (no
        // item touches the screen's edge).
        EXPECT_FALSE(isLetterOrDigit(rowText(drawn, item.row, first - 1, first - 1)));
        // If the list said F1 where F10 is drawn, comparing the text over its own width would
        // still match; the 0 found here gives it away.
        EXPECT_FALSE(isLetterOrDigit(rowText(drawn, item.row, last + 1, last + 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuItems, ::testing::ValuesIn(screens), caseName);

TEST(MenuItem, ACellFindsTheItemWhoseShownTextCoversIt) {
    const MenuItem items[] = {{"═ F4", 1, 27, extended(keyF4)}, {"Ende  ESC", 3, 69, plain(27)}};
    struct Case {
        int row, col;
        const MenuItem* found;
    };
    // The first item is 4 cells but 6 bytes in UTF-8, so it covers 27 to 30; counting bytes would
    // stretch it to 32 and make column 31 a hit. Items are compared by address, so itemAt must
    // return a pointer into the list.
    const Case cases[] = {
        {1, 26, nullptr}, {1, 27, &items[0]}, {1, 30, &items[0]}, {1, 31, nullptr},
        {2, 27, nullptr}, {3, 69, &items[1]}, {3, 77, &items[1]}, {3, 78, nullptr},
    };
    EXPECT_EQ(itemWidth(items[0]), 4) << "a box character is one cell";
    for (const Case& c : cases) EXPECT_EQ(itemAt(items, c.row, c.col), c.found) << c.row << "," << c.col;
}

}  // namespace
}  // namespace kritzl::test
