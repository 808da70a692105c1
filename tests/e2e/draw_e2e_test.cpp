// Drawing a double-line box in the real program under a pseudo-terminal, and
// the editor help laid over it and taken away again.
#include <gtest/gtest.h>

#include "box_drawing.h"
#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

TEST(DrawE2E, DoublePenDrawsABoxThatSurvivesTheHelpWindow) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(s.waitForText(1, "An/Aus F10")) << s.dump();

    drawBox(s);
    ASSERT_TRUE(s.waitForText(4, "[═]Zeichnen", 2)) << s.dump();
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
