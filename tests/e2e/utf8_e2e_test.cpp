// The built kritzl -u on a UTF-8 picture: "UTF-8" on the key menu's frame,
// a save that keeps the file's CR LF and byte-order mark, and the unsaved
// work of a terminated or crashed run kept as UTF-8 text, and the hint
// that a run without -u gives such a picture.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

const std::string mark = "\xEF\xBB\xBF";
const std::string box = mark + "╔══╗\r\n║•♪║\r\n╚══╝\r\n";

// kritzl -u box.txt, and ☺ typed over the • of the box.
bool startAndEdit(TerminalSession& s) {
    if (!startsEditor(s) || !s.waitForText(6, "║•♪║", 0)) return false;
    s.key(VTERM_KEY_DOWN);
    s.key(VTERM_KEY_RIGHT);
    s.type("☺");
    return s.waitForText(6, "║☺♪║", 0);
}

TEST(Utf8E2E, FrameShowsUtf8OnlyInAUtf8Run) {
    TempDir dir;
    TerminalSession plain({}, dir.path());
    ASSERT_TRUE(startsEditor(plain)) << plain.dump();
    EXPECT_EQ(plain.text(4, 60, 72), "═════════════") << plain.dump();

    TerminalSession s({"-u"}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    EXPECT_EQ(s.text(4, 60, 72), "══UTF-8══════") << s.dump();
    s.key(VTERM_KEY_INS);
    ASSERT_TRUE(s.waitForText(4, "INS", 68)) << s.dump();
    EXPECT_EQ(s.text(4, 60, 77), "══UTF-8═INS══00 00") << s.dump();
}

// Without -u the picture loads as its bytes, and a hint names -u; with it
// the picture shows as drawn and no hint.
TEST(Utf8E2E, APictureOpenedWithoutUtf8ModeGetsAHint) {
    TempDir dir;
    dir.write("box.txt", box);
    const std::string hint = "*** UTF-8-Bild? Mit kritzl -u öffnen ***";
    TerminalSession plain({"box.txt"}, dir.path());
    ASSERT_TRUE(startsEditor(plain)) << plain.dump();
    ASSERT_TRUE(plain.waitForText(5, hint, 20)) << plain.dump();
    EXPECT_TRUE(plain.inverse(5, 20));
    EXPECT_TRUE(plain.row(6).starts_with("Γòæ")) << "║ as its three bytes in code page 437: " << plain.dump();

    TerminalSession s({"-u", "box.txt"}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    ASSERT_TRUE(s.waitForText(6, "║•♪║", 0)) << s.dump();
    EXPECT_EQ(s.columnOf(5, "UTF-8-Bild"), -1) << s.dump();
}

TEST(Utf8E2E, SaveKeepsTheFilesLineEndsAndMark) {
    TempDir dir;
    dir.write("box.txt", box);
    TerminalSession s({"-u", "box.txt"}, dir.path());
    ASSERT_TRUE(startAndEdit(s)) << s.dump();
    EXPECT_EQ(s.text(4, 62, 66), "UTF-8") << s.dump();
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    EXPECT_EQ(s.text(4, 62, 66), "UTF-8") << s.dump();
    ASSERT_TRUE(saveAs(s, "box.txt")) << s.dump();
    ASSERT_TRUE(s.waitForText(8, "* Datei existiert bereits *")) << s.dump();
    s.type("J");
    const std::string expected = mark + "╔══╗\r\n║☺♪║\r\n╚══╝\r\n";
    EXPECT_TRUE(s.waitFor([&] { return dir.read("box.txt") == expected; })) << dir.read("box.txt");
    ASSERT_TRUE(s.waitFor([&] { return s.text(8, 49, 78).find("Datei") == std::string::npos; })) << s.dump();
    s.escape();
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    EXPECT_EQ(s.exitCode(), 0);
}

class Utf8Recovery : public ::testing::TestWithParam<int> {};

TEST_P(Utf8Recovery, KeepsTheWorkInTheFilesForm) {
    const int sig = GetParam();
    TempDir dir;
    dir.write("box.txt", box);
    TerminalSession s({"-u", "box.txt"}, dir.path());
    ASSERT_TRUE(startAndEdit(s)) << s.dump();
    s.signal(sig);
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    EXPECT_EQ(s.exitCode(), 128 + sig);
    EXPECT_EQ(dir.read("box.txt.save"), mark + "╔══╗\r\n║☺♪║\r\n╚══╝\r\n");
    EXPECT_EQ(dir.read("box.txt"), box);
}

INSTANTIATE_TEST_SUITE_P(Signals, Utf8Recovery, ::testing::Values(SIGTERM, SIGHUP, SIGSEGV, SIGABRT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace kritzl::e2e
