// Undo and redo through the real program: Alt+Z and Alt+Y as the terminal
// sends them, and the worksheet they leave saved byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "box_drawing.h"
#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

TEST(UndoE2E, BoxAndDeletedRowUndoneTwiceRedoneOnceAndSaved) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(s.waitForText(1, "An/Aus F10")) << s.dump();

    drawBox(s);
    s.key(VTERM_KEY_FUNCTION(10));  // drawing off
    ASSERT_TRUE(s.waitFor([&] { return boxShown(s); })) << s.dump();
    s.send("\033[1;5F");  // Ctrl+End takes the box's top row
    ASSERT_TRUE(s.waitForText(6, "║ ║", 1)) << s.dump();

    s.send("\033z");
    ASSERT_TRUE(s.waitFor([&] { return boxShown(s); })) << s.dump();
    s.send("\033Z");
    ASSERT_TRUE(s.waitFor([&] { return s.text(6, 0, 5) == "      " && s.text(8, 0, 5) == "      "; }))
        << s.dump();
    EXPECT_EQ(s.cursorRow(), 6) << "back where the drawing began";
    EXPECT_EQ(s.cursorCol(), 1);
    s.send("\033y");
    ASSERT_TRUE(s.waitFor([&] { return boxShown(s); })) << s.dump();

    // ESC and a z typed after it are the file menu and a key it ignores.
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    s.type("z");
    s.key(VTERM_KEY_FUNCTION(10));
    ASSERT_TRUE(s.waitForText(5, "╔═════════════╗", 65)) << s.dump();
    s.type("box.txt");
    s.key(VTERM_KEY_ENTER);
    ASSERT_TRUE(s.waitFor([&] { return s.text(10, 49, 60) != " Dateiname: "; })) << s.dump();
    s.escape();
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    EXPECT_EQ(dir.read("box.txt"), "\r\n \xC9\xCD\xBB\r\n \xBA \xBA\r\n \xC8\xCD\xBC\r\n");
}

}  // namespace
}  // namespace kritzl::e2e
