// The file menu through the real program in a pseudo-terminal: a picture
// drawn, saved under a typed name, and seen again after a new start.
#include <gtest/gtest.h>

#include <string>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

// Drives the built program through typing or drawing, the file menu and a save, then checks the
// bytes on disk; the first test also loads its file into a second session. Each step waits for the
// screen to show the last one's effect before sending more keys, and files are read only after the
// program has exited.
TEST(FileMenuE2E, SavedPictureComesBackOnTheNextStart) {
    TempDir dir;
    std::string picture;
    {
        TerminalSession s({}, dir.path());
        ASSERT_TRUE(startsEditor(s)) << s.dump();
        s.type("Hallo");
        s.key(VTERM_KEY_FUNCTION(4));        // the double-line pen
        for (int i = 0; i < 3; ++i) s.key(VTERM_KEY_RIGHT);
        s.key(VTERM_KEY_DOWN);
        ASSERT_TRUE(s.waitFor([&] { return s.row(5).starts_with("Hallo═"); })) << s.dump();
        // The wait above is already met by the first ═. Hallo ends at column 5, three steps right
        // reach 8, and the step down leaves 01 08, so only now is the corner in the row copied
        // below.
        ASSERT_TRUE(s.waitForText(4, "01 08", 73)) << s.dump();  // the last step drawn
        picture = s.row(5);

        s.escape();
        ASSERT_TRUE(showsFileMenu(s)) << s.dump();
        EXPECT_FALSE(s.cursorVisible());
        ASSERT_TRUE(saveAs(s, "bild.txt")) << s.dump();
        // Saved: ESC ends at once, without the save-first question.
        s.escape();
        ASSERT_TRUE(s.waitForExit()) << s.dump();
        EXPECT_EQ(s.exitCode(), 0);
    }
    std::string bytes = dir.read("bild.txt");
    // Five letters, three ═ (CD in CP437), the corner ╗ (BB) and the CR make ten bytes, so no
    // trailing blanks were saved.
    EXPECT_EQ(bytes.substr(0, 10), "Hallo\xCD\xCD\xCD\xBB\r");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    TerminalSession again({"bild.txt"}, dir.path());
    ASSERT_TRUE(startsEditor(again)) << again.dump();
    EXPECT_TRUE(again.waitFor([&] { return again.row(5) == picture; })) << picture << again.dump();
}

TEST(FileMenuE2E, TextTypedAfterLoadingAnEmptyFileIsSaved) {
    TempDir dir;
    dir.write("empty.txt", "");
    TerminalSession s({"empty.txt"}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.type("Hallo");
    ASSERT_TRUE(s.waitForText(5, "Hallo", 0)) << s.dump();
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    ASSERT_TRUE(saveAs(s, "saved.txt")) << s.dump();
    s.escape();
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    EXPECT_EQ(dir.read("saved.txt"), "Hallo\r\n");
}

TEST(FileMenuE2E, UnsavedPictureIsNotThrownAwayWithoutAsking) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.type("eins");
    s.key(VTERM_KEY_DOWN);
    s.type("zwei");
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    s.escape();
    ASSERT_TRUE(s.waitForText(8, "*** Datei nicht gesichert ***", 49)) << s.dump();
    s.type("j");   // save first: the menu stays
    // Columns 49 to 59 hold the question's first eleven characters; saving starts only once they
    // are gone.
    ASSERT_TRUE(s.waitFor([&] { return s.text(8, 49, 59) != "*** Datei n"; })) << s.dump();
    ASSERT_TRUE(saveAs(s, "zwei.txt")) << s.dump();
    s.escape();
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    // Down keeps column 4, where eins ended, hence the four blanks before zwei.
    EXPECT_EQ(dir.read("zwei.txt"), "eins\r\n    zwei\r\n");
}

}  // namespace
}  // namespace kritzl::e2e
