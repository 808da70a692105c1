// The built kritzl in an 80 x 24 terminal, the size most terminals open at:
// the sheet window on rows 5..23, the moves that reach its bottom row, a
// long file, the file-name list, a resize to 25 rows and back; and the mouse
// held on the window's edge, which scrolls on until it is let go.
#include <gtest/gtest.h>

#include <string>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

constexpr int bottomRow = 23;
const std::string blankRow(80, ' ');

SessionOptions rows24() { return SessionOptions{24, 80}; }

bool positionIs(TerminalSession& s, const std::string& rowAndCol) {
    return s.waitForText(4, rowAndCol, 73);
}

void typeLines(TerminalSession& s, int count) {
    for (int i = 0; i < count; ++i) s.type("r" + std::to_string(i) + "\r");
}

TEST(Rows24, EnterDownAndTypingScrollOnRow23AndPagingKeepsTheScreenRow) {
    TempDir dir;
    TerminalSession s({}, dir.path(), rows24());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    typeLines(s, 30);
    ASSERT_TRUE(positionIs(s, "30 00")) << s.dump();
    EXPECT_EQ(s.text(5, 0, 3), "r12 ");
    EXPECT_EQ(s.text(22, 0, 3), "r29 ");
    EXPECT_EQ(s.row(bottomRow), blankRow);
    EXPECT_EQ(s.cursorRow(), bottomRow);
    s.key(VTERM_KEY_DOWN);
    ASSERT_TRUE(positionIs(s, "31 00")) << s.dump();
    EXPECT_EQ(s.text(5, 0, 3), "r13 ");
    // Typing past column 79 on the bottom row scrolls too.
    s.key(VTERM_KEY_UP);
    s.key(VTERM_KEY_END);
    s.type("xy");
    ASSERT_TRUE(positionIs(s, "31 01")) << s.dump();
    EXPECT_EQ(s.text(5, 0, 3), "r13 ");
    EXPECT_EQ(s.text(22, 79, 79), "x");
    EXPECT_EQ(s.text(bottomRow, 0, 1), "y ");
    s.key(VTERM_KEY_PAGEUP);
    ASSERT_TRUE(s.waitForText(5, "r0 ", 0)) << s.dump();
    EXPECT_TRUE(positionIs(s, "18 01")) << s.dump();
    // The last used row, 31, is then the window's bottom row.
    s.key(VTERM_KEY_PAGEDOWN);
    ASSERT_TRUE(s.waitForText(5, "r13 ", 0)) << s.dump();
    EXPECT_TRUE(positionIs(s, "31 01")) << s.dump();
    EXPECT_EQ(s.cursorRow(), bottomRow);
}

TEST(Rows24, ALongFileFillsRows5To23) {
    TempDir dir;
    std::string lines;
    for (int i = 0; i < 30; ++i) lines += "l" + std::to_string(i) + "\r\n";
    dir.write("long.txt", lines);
    TerminalSession s({"long.txt"}, dir.path(), rows24());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    ASSERT_TRUE(s.waitForText(bottomRow, "l18 ", 0)) << s.dump();
    EXPECT_EQ(s.text(5, 0, 2), "l0 ");
    for (int i = 0; i < 19; ++i) s.key(VTERM_KEY_DOWN);
    ASSERT_TRUE(positionIs(s, "19 00")) << s.dump();
    EXPECT_EQ(s.text(bottomRow, 0, 3), "l19 ");
    EXPECT_EQ(s.text(5, 0, 2), "l1 ");
}

TEST(Rows24, TheFileNameListEndsOnRow23) {
    TempDir dir;
    for (int i = 0; i < 20; ++i) dir.write("f" + std::to_string(100 + i), "x\r\n");
    TerminalSession s({}, dir.path(), rows24());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    s.key(VTERM_KEY_FUNCTION(2));
    ASSERT_TRUE(s.waitForText(5, "╔═════════════╗", 65)) << s.dump();
    ASSERT_TRUE(s.waitForText(bottomRow, "╚═════════════╝", 65)) << s.dump();
    EXPECT_EQ(s.text(22, 66, 66), "f") << "17 names, rows 6..22";
    const std::string lastShown = s.text(22, 66, 69);
    for (int i = 0; i < 17; ++i) s.key(VTERM_KEY_DOWN);  // the 17th scrolls by one
    ASSERT_TRUE(s.waitFor([&] { return s.text(21, 66, 69) == lastShown; })) << s.dump();
    EXPECT_EQ(s.text(bottomRow, 65, 79), "╚═════════════╝");
}

TEST(Rows24, AResizeTo25RowsAndBackKeepsTheCursorsRow) {
    TempDir dir;
    TerminalSession s({}, dir.path(), rows24());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    typeLines(s, 25);
    ASSERT_TRUE(positionIs(s, "25 00")) << s.dump();
    EXPECT_EQ(s.text(5, 0, 2), "r7 ");
    s.resize(25, 80);
    // The window grows by a row at its bottom; the cursor stays on its screen row.
    ASSERT_TRUE(s.waitForText(24, "    ", 0)) << s.dump();
    EXPECT_EQ(s.text(5, 0, 2), "r7 ");
    EXPECT_EQ(s.cursorRow(), bottomRow);
    s.key(VTERM_KEY_DOWN);
    ASSERT_TRUE(positionIs(s, "26 00")) << s.dump();
    EXPECT_EQ(s.cursorRow(), 24);
    s.resize(24, 80);
    // The cursor's row was the lost one: the window moves up under it.
    ASSERT_TRUE(s.waitForText(5, "r8 ", 0)) << s.dump();
    EXPECT_EQ(s.cursorRow(), bottomRow);
    EXPECT_TRUE(positionIs(s, "26 00"));
    s.type("z");
    ASSERT_TRUE(s.waitForText(bottomRow, "z", 0)) << s.dump();
}

TEST(Rows24, TheWheelAndADragDownScrollAtRow23) {
    TempDir dir;
    TerminalSession s({}, dir.path(), rows24());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    typeLines(s, 30);
    s.key(VTERM_KEY_PAGEUP);
    ASSERT_TRUE(s.waitForText(5, "r0 ", 0)) << s.dump();
    s.mouse(Mouse::press, 5, 0);
    s.mouse(Mouse::drag, 14, 0);
    s.mouse(Mouse::drag, bottomRow, 0);
    s.mouse(Mouse::release, bottomRow, 0);
    ASSERT_TRUE(positionIs(s, "18 00")) << s.dump();
    s.mouse(Mouse::wheelDown, 10, 10);
    ASSERT_TRUE(positionIs(s, "21 00")) << s.dump();
    EXPECT_EQ(s.text(5, 0, 2), "r3 ");
    EXPECT_EQ(s.cursorRow(), bottomRow);
}

// Held there, the button scrolls on a row at a time and draws as Down does;
// let go, it stops, and nothing wakes the editor any more.
TEST(MouseHeld, OnTheBottomRowScrollsAndDrawsUntilLetGo) {
    for (int rows : {24, 25}) {
        TempDir dir;
        TerminalSession s({}, dir.path(), SessionOptions{rows, 80});
        ASSERT_TRUE(startsEditor(s)) << s.dump();
        s.key(VTERM_KEY_FUNCTION(4));  // the double line pen, drawing
        ASSERT_TRUE(s.waitForText(4, "Zeichnen", 5)) << s.dump();
        s.mouse(Mouse::press, 5, 3);
        s.mouse(Mouse::drag, rows - 1, 3);
        ASSERT_TRUE(positionIs(s, "30 03")) << rows << s.dump();
        s.mouse(Mouse::release, rows - 1, 3);
        s.settle();
        const std::string stopped = s.text(4, 73, 77);
        EXPECT_EQ(s.text(5, 3, 3), "║") << rows << s.dump();
        EXPECT_EQ(s.text(rows - 2, 3, 3), "║") << rows << s.dump();
        const long before = s.contextSwitches();
        pause(500);
        EXPECT_EQ(s.contextSwitches() - before, 0) << rows;
        EXPECT_EQ(s.text(4, 73, 77), stopped) << rows;
    }
}

TEST(MouseHeld, OnTheTopRowScrollsBackUp) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    for (int i = 0; i < 40; ++i) s.key(VTERM_KEY_DOWN);
    ASSERT_TRUE(positionIs(s, "40 00")) << s.dump();
    s.mouse(Mouse::press, 10, 0);
    s.mouse(Mouse::drag, 5, 0);
    ASSERT_TRUE(positionIs(s, "10 00")) << s.dump();
    s.mouse(Mouse::release, 5, 0);
    EXPECT_EQ(s.cursorRow(), 5);
}

}  // namespace
}  // namespace kritzl::e2e
