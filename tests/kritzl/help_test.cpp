// The help windows: their pages, rectangles and attributes, the keys they
// answer, and the screen they give back.
#include <gtest/gtest.h>

#include <string>

#include "cp437.h"
#include "help.h"
#include "named_cases.h"
#include "scripted_display.h"

namespace kritzl::test {
namespace {

class Help : public KritzlTest {};

// A text that only one page has, where that page puts it.
struct PageMark {
    int row, col;
    const char* text;
};

struct HelpWindow {
    const char* name;
    void (*show)();
    Rect rect;
    std::uint8_t interior;
    PageMark firstPage;
    PageMark secondPage;  // text nullptr: the window has one page
};

void PrintTo(const HelpWindow& c, std::ostream* os) { *os << c.name; }

const HelpWindow helpWindows[] = {
    {"Editor", showEditorHelp, {7, 0, 22, 79}, attrInverse,
     {8, 13, "Die EASCII-Grafiken werden mit dem Cursor gezeichnet."}, {11, 2, "☺  1     ☻  2"}},
    {"FileMenu", showFileMenuHelp, {4, 0, 23, 79}, attrNormal, {5, 2, "F10:    Die"}, {}},
    {"Block", showBlockHelp, {7, 0, 18, 79}, attrInverse, {8, 2, "CR:     Die"}, {}},
    {"Tab", showTabHelp, {7, 0, 23, 79}, attrInverse, {8, 2, "CR :  Die"}, {}},
};

// The page with the mark stands in the window, every interior row with a
// blank first and last column, so no row of it is longer or shorter than
// the window is wide.
::testing::AssertionResult showsPage(const Grid& grid, Rect rect, PageMark mark) {
    const int cells = static_cast<int>(toCp437(mark.text).size());
    if (rowText(grid, mark.row, mark.col, mark.col + cells - 1) != mark.text)
        return ::testing::AssertionFailure() << "no \"" << mark.text << "\" on row " << mark.row;
    for (int row = rect.top + 1; row < rect.bottom; ++row)
        if (grid[row][rect.left + 1].ch != ' ' || grid[row][rect.right - 1].ch != ' ')
            return ::testing::AssertionFailure() << "row " << row << " does not keep its margins";
    return ::testing::AssertionSuccess();
}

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

TEST_P(HelpWindows, OpensFramedOverTheScreenWithTheCursorHidden) {
    const HelpWindow& w = GetParam();
    const std::uint8_t before = w.interior == attrInverse ? attrNormal : attrInverse;
    setAttr(before);
    keys({27});
    w.show();

    const Grid& open = shownAt(0);
    EXPECT_EQ(cursorAt(0).row, 25);
    EXPECT_EQ(rowText(open, w.rect.top), "╔" + repeated("═", 78) + "╗");
    EXPECT_EQ(rowText(open, w.rect.bottom), "╚" + repeated("═", 78) + "╝");
    for (int row = w.rect.top + 1; row < w.rect.bottom; ++row) {
        EXPECT_EQ(rowText(open, row, 0, 0), "║");
        EXPECT_EQ(rowText(open, row, 79, 79), "║");
    }
    for (int row = w.rect.top; row <= w.rect.bottom; ++row)
        for (int col = 0; col < screenCols; ++col) {
            const bool edge = row == w.rect.top || row == w.rect.bottom || col == 0 || col == 79;
            ASSERT_EQ(open[row][col].attr, edge ? before : w.interior) << row << "," << col;
            ASSERT_NE(open[row][col].ch, 0) << "end marker inside the page at " << row << "," << col;
        }
    EXPECT_TRUE(showsPage(open, w.rect, w.firstPage));
    EXPECT_EQ(rowText(open, w.rect.top - 1), std::string(80, ' '));
    if (w.rect.bottom < 24) {
        EXPECT_EQ(rowText(open, w.rect.bottom + 1), std::string(80, ' '));
    }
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
    if (w.secondPage.text) {
        EXPECT_TRUE(showsPage(shownAt(afterFirstF1), w.rect, w.secondPage));
    } else {
        EXPECT_TRUE(sameScreen(shownAt(afterFirstF1), shownAt(0)));
    }
    EXPECT_TRUE(sameScreen(shownAt(afterFirstF1 + 1), shownAt(afterFirstF1)));
    EXPECT_TRUE(sameScreen(shownAt(afterSecondF1), shownAt(0)));
    EXPECT_EQ(cursorAt(afterSecondF1).row, 25);
}

INSTANTIATE_TEST_SUITE_P(Help, HelpWindows, ::testing::ValuesIn(helpWindows), caseName);

// Labels, descriptions and footers where the pages put them.
struct Placed {
    const char* window;
    void (*show)();
    int f1Presses;  // which page
    int row, col;   // screen position of the text
    const char* text;
};

const Placed placedItems[] = {
    {"editor", showEditorHelp, 0, 8, 13, "Die EASCII-Grafiken werden mit dem Cursor gezeichnet."},
    {"editor", showEditorHelp, 0, 10, 2, "F2 ... F9 : Auswahl"},
    {"editor", showEditorHelp, 0, 11, 2, "F8        : "},
    {"editor", showEditorHelp, 0, 12, 12, "  Grafikzeichen"},
    {"editor", showEditorHelp, 0, 14, 2, "F10       : "},
    {"editor", showEditorHelp, 0, 15, 2, "Löschen   : "},
    {"editor", showEditorHelp, 0, 16, 2, "AltF10    : "},
    {"editor", showEditorHelp, 0, 17, 2, "CtrlF10   : "},
    {"editor", showEditorHelp, 0, 19, 2, "Home/End  : "},
    {"editor", showEditorHelp, 0, 19, 41, " PgUp/PgDn : "},
    {"editor", showEditorHelp, 0, 20, 2, "CtrlHome  : "},
    {"editor", showEditorHelp, 0, 20, 41, " CtrlEnd   : "},
    {"editor", showEditorHelp, 0, 21, 2, "Tab       : ± 10 Spalten"},
    {"editor", showEditorHelp, 0, 21, 53, " zurück: ESC   weiter: F1 "},
    {"editor", showEditorHelp, 1, 11, 2, "☺  1     ☻  2     ♥  3     ♦  4     ♣  5     ♠  6 "},
    {"editor", showEditorHelp, 1, 12, 2, "♂  11    ♀  12 "},
    {"editor", showEditorHelp, 1, 13, 2, "♫  14    ☼  15    ►  16    ◄  17    ↕  18    ‼  19 "},
    {"editor", showEditorHelp, 1, 14, 2, "▬  22    ↨  23    ↑  24    ↓  25 "},
    {"editor", showEditorHelp, 1, 15, 2, "∟  28    ↔  29    ▲  30    ▼  31 "},
    {"editor", showEditorHelp, 1, 16, 2, "▄  220   ▌  221   ▐  222   ▀  223   ≡  240   ■  254 "},
    {"editor", showEditorHelp, 1, 21, 55, " Ende: ESC   zurück: F1 "},
    {"file menu", showFileMenuHelp, 0, 5, 2, "F10:    Die"},
    {"file menu", showFileMenuHelp, 0, 8, 2, "AltF10: Die"},
    {"file menu", showFileMenuHelp, 0, 12, 2, "F2:     Eine"},
    {"file menu", showFileMenuHelp, 0, 17, 9, " ===>  kritzl  datei.ext  <=== "},
    {"file menu", showFileMenuHelp, 0, 19, 2, "CR:     Zurück"},
    {"file menu", showFileMenuHelp, 0, 22, 66, " zurück: ESC "},
    {"block", showBlockHelp, 0, 8, 2, "CR:     Die"},
    {"block", showBlockHelp, 0, 14, 2, "AltF8:  Der"},
    {"block", showBlockHelp, 0, 17, 66, " zurück: ESC "},
    {"tab", showTabHelp, 0, 8, 2, "CR :  Die"},
    {"tab", showTabHelp, 0, 11, 2, "F10:  Die"},
    {"tab", showTabHelp, 0, 14, 2, "F2 :  So"},
    {"tab", showTabHelp, 0, 18, 2, "AltF2 :  Grafiken"},
    {"tab", showTabHelp, 0, 19, 7, " Beispiel"},
    {"tab", showTabHelp, 0, 22, 66, " zurück: ESC "},
};

TEST_F(Help, LabelsDescriptionsAndFootersStandInTheirColumns) {
    for (const Placed& item : placedItems) {
        resetProgram();
        for (int i = 0; i < item.f1Presses; ++i) keys({ext(keyF1)});
        keys({27});
        item.show();
        const int cells = static_cast<int>(toCp437(item.text).size());
        EXPECT_EQ(rowText(shownAt(item.f1Presses), item.row, item.col, item.col + cells - 1), item.text)
            << item.window << " help, row " << item.row << ", column " << item.col;
    }
}

// Row 3 of the second page begins: glyph of 1 at column 2, "1" at column 5,
// glyph of 2 at column 11; the glyphs are their own bytes on the screen.
TEST_F(Help, SpecialCharactersShowAsTheirOwnBytes) {
    keys({ext(keyF1), 27});
    showEditorHelp();
    const Grid& page2 = shownAt(1);
    EXPECT_EQ(page2[11][2].ch, 1);
    EXPECT_EQ(page2[11][5].ch, '1');
    EXPECT_EQ(page2[11][11].ch, 2);
    EXPECT_EQ(page2[11][14].ch, '2');
    EXPECT_EQ(page2[16][2].ch, 220);
    EXPECT_EQ(page2[16][47].ch, 254);
}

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
