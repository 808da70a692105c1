// The mouse in the pty, as a user clicks: every label of the editor and a
// label of each other screen, a press that places the cursor, a drag that
// draws as the arrow keys do, a block marked by a drag either way and
// copied, the wheel, a double click in the file-name list, a question
// answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

// Clicks the middle of the label where the screen shows it.
bool clickLabel(TerminalSession& s, int row, const std::string& label) {
    const int col = s.columnOf(row, label);
    if (col < 0) return false;
    s.click(row, col + 1);
    return true;
}

bool positionShows(TerminalSession& s, const std::string& rowAndCol) {
    return s.waitForText(4, rowAndCol, 73);
}

struct EditorLabel {
    int row;
    const char* label;
    std::function<bool(TerminalSession&)> done;  // what the label's key shows
};

bool penShown(TerminalSession& s, const std::string& pen) {
    return s.waitForText(4, "[" + pen + "]Zeichnen", 2);
}

TEST(MouseLabels, EveryLabelOfTheEditorActsAsItsKey) {
    const EditorLabel labels[] = {
        {1, "An/Aus F10", [](TerminalSession& s) { return penShown(s, " "); }},
        {1, "─ F2", [](TerminalSession& s) { return penShown(s, "─"); }},
        {1, "═ F4", [](TerminalSession& s) { return penShown(s, "═"); }},
        {1, "▄ F6", [](TerminalSession& s) { return penShown(s, "▄"); }},
        {1, "Wdhg F8", [](TerminalSession& s) { return penShown(s, "x"); }},
        {1, "Hilfe  F1", [](TerminalSession& s) { return s.waitForText(21, "weiter: F1"); }},
        {2, "░ F3", [](TerminalSession& s) { return penShown(s, "░"); }},
        {2, "▒ F5", [](TerminalSession& s) { return penShown(s, "▒"); }},
        {2, "▓ F7", [](TerminalSession& s) { return penShown(s, "▓"); }},
        {2, "█ F9", [](TerminalSession& s) { return penShown(s, "█"); }},
        {3, "Block-Markieren AltF10", [](TerminalSession& s) { return s.waitForText(1, "Blockanfang/-ende markieren"); }},
        {3, "Tab-Belegung/Mischen  CtrlF10", [](TerminalSession& s) { return s.waitForText(1, "Tab-Positionen ändern"); }},
        {3, "Ende  ESC", showsFileMenu},
    };
    for (const EditorLabel& l : labels) {
        TempDir dir;
        TerminalSession s({}, dir.path());
        ASSERT_TRUE(startsEditor(s)) << l.label << s.dump();
        s.type("x");  // the character Wdhg F8 takes as the pen
        ASSERT_TRUE(positionShows(s, "00 01")) << s.dump();
        ASSERT_TRUE(clickLabel(s, l.row, l.label)) << l.label << s.dump();
        EXPECT_TRUE(l.done(s)) << l.label << s.dump();
    }
}

TEST(MouseLabels, TheOtherScreensLabelsActAsTheirKeys) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.key(VTERM_KEY_FUNCTION(10), VTERM_MOD_ALT);
    ASSERT_TRUE(s.waitForText(3, "zurück ESC")) << s.dump();
    ASSERT_TRUE(clickLabel(s, 3, "zurück ESC"));
    ASSERT_TRUE(startsEditor(s)) << "the block screen left" << s.dump();
    s.key(VTERM_KEY_FUNCTION(10), VTERM_MOD_CTRL);
    ASSERT_TRUE(s.waitForText(2, "zurück ESC")) << s.dump();
    ASSERT_TRUE(clickLabel(s, 2, "zurück ESC"));
    ASSERT_TRUE(startsEditor(s)) << "the tab screen left" << s.dump();
    s.key(VTERM_KEY_FUNCTION(1));
    ASSERT_TRUE(s.waitForText(21, "weiter: F1")) << s.dump();
    ASSERT_TRUE(clickLabel(s, 21, "weiter: F1"));
    ASSERT_TRUE(s.waitForText(21, "zurück: F1")) << "the help's second page" << s.dump();
    ASSERT_TRUE(clickLabel(s, 21, "Ende: ESC"));
    ASSERT_TRUE(s.waitFor([&] { return s.columnOf(21, "Ende: ESC") < 0; })) << "the help closed" << s.dump();
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    // The file menu's item runs from its text to its key: its last cell.
    ASSERT_NE(s.columnOf(1, "Sichern auf Datei:"), -1) << s.dump();
    s.click(1, s.columnOf(1, "F10") + 2);
    EXPECT_TRUE(s.waitForText(5, "╔═════════════╗", 65)) << "the file-name list" << s.dump();
}

TEST(MouseSheet, APressPlacesTheCursorAndTheWheelMovesItThreeRows) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.click(12, 30);
    ASSERT_TRUE(positionShows(s, "07 30")) << s.dump();
    EXPECT_EQ(s.cursorRow(), 12);
    EXPECT_EQ(s.cursorCol(), 30);
    s.mouse(Mouse::wheelDown, 12, 30);
    ASSERT_TRUE(positionShows(s, "10 30")) << s.dump();
    s.mouse(Mouse::wheelUp, 3, 3);
    s.mouse(Mouse::wheelUp, 3, 3);
    ASSERT_TRUE(positionShows(s, "04 30")) << s.dump();
}

// A picture drawn with the pens and saved: once by the arrow keys, once by
// dragging along the same cells, in moves of one cell and in jumps.
std::string drawnAndSaved(const std::function<void(TerminalSession&)>& draw) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    if (!startsEditor(s)) return "no editor: " + s.dump();
    draw(s);
    if (!positionShows(s, "04 10")) return "not at its end: " + s.dump();
    s.key(VTERM_KEY_FUNCTION(2));  // a single line across the double one
    s.key(VTERM_KEY_LEFT);
    s.key(VTERM_KEY_UP);
    if (!positionShows(s, "03 09")) return "no crossing: " + s.dump();
    s.escape();
    if (!showsFileMenu(s) || !saveAs(s, "bild.txt")) return "not saved: " + s.dump();
    s.settle();
    return dir.read("bild.txt");
}

void keysTimes(TerminalSession& s, int key, int times) {
    for (int i = 0; i < times; ++i) s.key(key);
}

TEST(MouseSheet, ADragDrawsTheFileTheArrowKeysDraw) {
    // From (1, 2) with the double pen right to column 10, down to row 4,
    // back left, up and right again over the line before.
    const std::string byKeys = drawnAndSaved([](TerminalSession& s) {
        keysTimes(s, VTERM_KEY_DOWN, 1);
        keysTimes(s, VTERM_KEY_RIGHT, 2);
        s.key(VTERM_KEY_FUNCTION(4));
        keysTimes(s, VTERM_KEY_RIGHT, 8);
        keysTimes(s, VTERM_KEY_DOWN, 3);
        keysTimes(s, VTERM_KEY_LEFT, 4);
        keysTimes(s, VTERM_KEY_UP, 1);
        keysTimes(s, VTERM_KEY_RIGHT, 4);
        keysTimes(s, VTERM_KEY_DOWN, 1);
    });
    const std::string byDrag = drawnAndSaved([](TerminalSession& s) {
        s.key(VTERM_KEY_FUNCTION(4));
        if (!penShown(s, "═")) return;
        s.mouse(Mouse::press, 6, 2);  // no drawing on the way there
        for (int col = 3; col <= 6; ++col) s.mouse(Mouse::drag, 6, col);
        s.mouse(Mouse::drag, 6, 10);  // a jump of four cells
        s.mouse(Mouse::drag, 9, 10);
        s.mouse(Mouse::drag, 9, 6);
        s.mouse(Mouse::drag, 8, 6);
        s.mouse(Mouse::drag, 8, 10);
        s.mouse(Mouse::drag, 9, 10);
        s.mouse(Mouse::release, 9, 10);
    });
    EXPECT_NE(byKeys.find("\xC9"), std::string::npos) << "a ╔ corner in CP437: " << byKeys;
    EXPECT_EQ(byDrag, byKeys);
}

struct BlockDrag {
    const char* name;
    std::vector<std::pair<int, int>> cells;  // pressed at the first, let go at the last
};

// Whichever way it went, the drag marks the rectangle between its ends.
TEST(MouseSheet, ABlockMarkedByADragIsCopiedByTheAltF8Label) {
    const BlockDrag drags[] = {
        {"top-left to bottom-right", {{5, 0}, {6, 0}, {6, 1}}},
        {"bottom-right to top-left", {{6, 1}, {5, 1}, {5, 0}}},
    };
    for (const BlockDrag& d : drags) {
        TempDir dir;
        dir.write("form.txt", "ab\r\ncd\r\n");
        TerminalSession s({"form.txt"}, dir.path());
        ASSERT_TRUE(startsEditor(s)) << s.dump();
        ASSERT_TRUE(s.waitForText(5, "ab", 0)) << s.dump();
        ASSERT_TRUE(clickLabel(s, 3, "Block-Markieren AltF10"));
        ASSERT_TRUE(s.waitForText(1, "Blockanfang/-ende markieren")) << s.dump();
        s.mouse(Mouse::press, d.cells.front().first, d.cells.front().second);
        for (std::size_t i = 1; i < d.cells.size(); ++i) s.mouse(Mouse::drag, d.cells[i].first, d.cells[i].second);
        s.mouse(Mouse::release, d.cells.back().first, d.cells.back().second);
        ASSERT_TRUE(s.waitForText(2, "Blockende  : 01/01", 40)) << d.name << s.dump();
        EXPECT_EQ(s.text(1, 40, 57), "Blockanfang: 00/00") << d.name;
        s.click(10, 20);
        ASSERT_TRUE(positionShows(s, "05 20")) << s.dump();
        ASSERT_TRUE(clickLabel(s, 2, "markierten Block kopieren"));
        ASSERT_TRUE(s.waitForText(11, "cd", 20)) << d.name << s.dump();
        EXPECT_EQ(s.text(10, 20, 21), "ab") << d.name;
    }
}

TEST(MouseList, ADoubleClickOnANameLoadsIt) {
    TempDir dir;
    dir.write("eins.txt", "erste\r\n");
    dir.write("zwei.txt", "zweite\r\n");
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    ASSERT_TRUE(clickLabel(s, 3, "Bearbeiten einer vorh. Datei:"));
    ASSERT_TRUE(s.waitForText(5, "╔═════════════╗", 65)) << s.dump();
    ASSERT_TRUE(s.waitForText(7, ".txt", -1)) << s.dump();
    const std::string second = s.text(7, 66, 73);  // directory order
    s.click(7, 68);
    s.click(7, 68);
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    EXPECT_TRUE(s.waitForText(5, second == "eins.txt" ? "erste" : "zweite", 0)) << second << s.dump();
}

TEST(MouseQuestion, AClickOnTheJOfJNAnswersIt) {
    TempDir dir;
    dir.write("alt.txt", "alt\r\n");
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.type("neu");
    ASSERT_TRUE(positionShows(s, "00 03")) << s.dump();
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    s.key(VTERM_KEY_FUNCTION(10));
    ASSERT_TRUE(s.waitForText(5, "╔═════════════╗", 65)) << s.dump();
    s.type("alt.txt");
    ASSERT_TRUE(s.waitForText(10, " Dateiname: alt.txt", 49)) << s.dump();
    s.key(VTERM_KEY_ENTER);
    ASSERT_TRUE(s.waitForText(10, "Überschreiben? (J/N)")) << s.dump();
    s.click(10, s.columnOf(10, "(J/N)") + 1);
    ASSERT_TRUE(s.waitFor([&] { return s.columnOf(10, "(J/N)") < 0; })) << s.dump();
    s.settle();
    EXPECT_EQ(dir.read("alt.txt"), "neu\r\n");
}

}  // namespace
}  // namespace kritzl::e2e
