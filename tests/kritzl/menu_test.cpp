// The menu items of every screen: each shown where its list says, each key
// shown bound in that screen, and a cell found back to its item.
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "block.h"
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

struct ScreenItems {
    const char* name;
    std::span<const MenuItem> items;
    bool (*binds)(Key key);
    std::function<void()> show;  // runs the screen so that shownAt(0) holds it
};

void PrintTo(const ScreenItems& c, std::ostream* os) { *os << c.name; }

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
    ASSERT_FALSE(screen.items.empty());
    screen.show();
    allowRunningOut();
    for (const MenuItem& item : screen.items) {
        SCOPED_TRACE(item.text);
        EXPECT_TRUE(screen.binds(item.key));
        EXPECT_EQ(rowText(shownAt(0), item.row, item.col, item.col + itemWidth(item) - 1), item.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuItems, ::testing::ValuesIn(screens), caseName);

TEST(MenuItem, ACellFindsTheItemWhoseShownTextCoversIt) {
    const MenuItem items[] = {{"═ F4", 1, 27, extended(keyF4)}, {"Ende  ESC", 3, 69, plain(27)}};
    struct Case {
        int row, col;
        const MenuItem* found;
    };
    const Case cases[] = {
        {1, 26, nullptr}, {1, 27, &items[0]}, {1, 30, &items[0]}, {1, 31, nullptr},
        {2, 27, nullptr}, {3, 69, &items[1]}, {3, 77, &items[1]}, {3, 78, nullptr},
    };
    EXPECT_EQ(itemWidth(items[0]), 4) << "a box character is one cell";
    for (const Case& c : cases) EXPECT_EQ(itemAt(items, c.row, c.col), c.found) << c.row << "," << c.col;
}

}  // namespace
}  // namespace kritzl::test
