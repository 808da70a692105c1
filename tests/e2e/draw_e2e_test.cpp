// Drawing a double-line box in the real program under a pseudo-terminal, and
// the editor help laid over it and taken away again.
#include <gtest/gtest.h>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

void press(TerminalSession& s, VTermKey key, int times = 1) {
    for (int i = 0; i < times; ++i) s.key(key);
}

bool boxShown(const TerminalSession& s) {
    return s.text(6, 1, 3) == "╔═╗" && s.text(7, 1, 3) == "║ ║" && s.text(8, 1, 3) == "╚═╝";
}

TEST(DrawE2E, DoublePenDrawsABoxThatSurvivesTheHelpWindow) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(s.waitForText(1, "An/Aus F10")) << s.dump();

    press(s, VTERM_KEY_DOWN);
    press(s, VTERM_KEY_RIGHT);
    s.key(VTERM_KEY_FUNCTION(4));
    ASSERT_TRUE(s.waitForText(4, "[═]Zeichnen", 2)) << s.dump();
    press(s, VTERM_KEY_RIGHT, 2);
    press(s, VTERM_KEY_DOWN, 2);
    press(s, VTERM_KEY_LEFT, 2);
    press(s, VTERM_KEY_UP, 2);
    press(s, VTERM_KEY_RIGHT);  // leaves the first cell, which now has a line below
    ASSERT_TRUE(s.waitFor([&] { return boxShown(s); })) << s.dump();
    ASSERT_TRUE(s.waitForText(4, "01 02", 73)) << s.dump();
    EXPECT_EQ(s.cursorRow(), 6);
    EXPECT_EQ(s.cursorCol(), 2);

    s.key(VTERM_KEY_FUNCTION(1));
    ASSERT_TRUE(s.waitForText(8, "Die EASCII-Grafiken werden mit dem Cursor gezeichnet.")) << s.dump();
    EXPECT_TRUE(s.inverse(8, 40));
    s.key(VTERM_KEY_FUNCTION(1));
    ASSERT_TRUE(s.waitForText(21, "Ende: ESC   zurück: F1", 56)) << s.dump();
    s.escape();
    ASSERT_TRUE(s.waitFor([&] { return boxShown(s) && s.text(9, 0, 79) == std::string(80, ' '); }))
        << s.dump();
    EXPECT_FALSE(s.inverse(8, 40));
    EXPECT_EQ(s.text(4, 2, 12), "[═]Zeichnen");
}

}  // namespace
}  // namespace kritzl::e2e
