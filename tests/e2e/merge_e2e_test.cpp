// Filling a form in the real program under a pseudo-terminal: the tab stops
// come from a tab file loaded in the tab screen, the text is merged from
// there, and the filled rows are copied as a block.
#include <gtest/gtest.h>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

// Stops at 6 and 25, the rest unused, as the tab screen saves them.
std::string formTabFile() {
    std::string line = "06  25";
    for (int k = 2; k < 20; ++k) line += "  79";
    return line;
}

TEST(MergeE2E, FillsAFormFromATextAtTheStopsOfATabFile) {
    TempDir dir;
    dir.write("form.txt",
              "Adressen\r\n"
              "Name:               Ort:                     $\r\n"
              "Name:               Ort:                     $\r\n");
    dir.write("form.tab", formTabFile());
    dir.write("daten.txt", "Meier$Bonn\r\nSchulz$K\x94ln\r\n");  // CP437 text
    TerminalSession s({"form.txt"}, dir.path());
    ASSERT_TRUE(s.waitForText(1, "An/Aus F10")) << s.dump();
    ASSERT_TRUE(s.waitForText(6, "Name:")) << s.dump();

    s.key(VTERM_KEY_FUNCTION(10), VTERM_MOD_CTRL);
    ASSERT_TRUE(s.waitForText(1, "Tab-Positionen ändern", 2)) << s.dump();
    ASSERT_TRUE(s.waitForText(3, "00  09  19", 1)) << s.dump();
    s.key(VTERM_KEY_FUNCTION(2));
    ASSERT_TRUE(s.waitForText(5, "╔", 65)) << s.dump();  // the list of files
    s.type("form.tab\r");
    ASSERT_TRUE(s.waitForText(3, "06  25  79  79", 1)) << s.dump();

    s.key(VTERM_KEY_FUNCTION(2), VTERM_MOD_ALT);
    ASSERT_TRUE(s.waitForText(5, "╔", 65)) << s.dump();
    s.type("daten.txt\r");
    // The merge ends the tab screen; the editor's menu and window come back.
    ASSERT_TRUE(s.waitForText(1, "An/Aus F10")) << s.dump();
    ASSERT_TRUE(s.waitFor([&] {
        return s.text(6, 0, 45) == "Name: Meier         Ort: Bonn                 " &&
               s.text(7, 0, 45) == "Name: Schulz        Ort: Köln                 ";
    })) << s.dump();
    EXPECT_EQ(s.text(5, 0, 7), "Adressen");

    // The two filled rows as a block, copied below them from the editor.
    s.key(VTERM_KEY_FUNCTION(10), VTERM_MOD_ALT);
    ASSERT_TRUE(s.waitForText(1, "Blockanfang/-ende markieren", 2)) << s.dump();
    s.key(VTERM_KEY_DOWN);
    s.key(VTERM_KEY_ENTER);
    ASSERT_TRUE(s.waitForText(1, "01/00", 53)) << s.dump();
    s.key(VTERM_KEY_DOWN);
    s.key(VTERM_KEY_END);
    s.key(VTERM_KEY_ENTER);
    ASSERT_TRUE(s.waitForText(2, "02/79", 53)) << s.dump();
    EXPECT_FALSE(s.inverse(2, 53));
    EXPECT_TRUE(s.inverse(2, 52));
    s.escape();
    ASSERT_TRUE(s.waitForText(3, "Block-Markieren AltF10", 1)) << s.dump();
    s.key(VTERM_KEY_DOWN);
    s.key(VTERM_KEY_HOME);
    s.key(VTERM_KEY_FUNCTION(8), VTERM_MOD_ALT);
    ASSERT_TRUE(s.waitFor([&] {
        return s.text(8, 0, 28) == "Name: Meier         Ort: Bonn" && s.text(9, 0, 28) == "Name: Schulz        Ort: Köln" &&
               s.cursorRow() == 8 && s.cursorCol() == 0;  // the copy leaves the cursor where it was
    })) << s.dump();
}

}  // namespace
}  // namespace kritzl::e2e
