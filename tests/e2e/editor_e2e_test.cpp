// The built kritzl on a pseudo-terminal: start-up, typing, scrolling, paging,
// rows, tabs, key decoding, signals, a small window, and quitting.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

const std::string menuRow1 =
    "║An/Aus F10      ─ F2      ═ F4      ▄ F6      Wdhg F8               Hilfe  F1 ║";
const std::string blankRow(80, ' ');

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

class Kritzl : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<TerminalSession> s;

    void start(const std::vector<std::string>& args = {}, SessionOptions options = {}) {
        s = std::make_unique<TerminalSession>(args, dir.path(), options);
        ASSERT_TRUE(s->waitForText(4, "00 00", 73)) << s->dump();
    }
    // Types each line followed by Enter.
    void typeLines(int count) {
        for (int i = 0; i < count; ++i) s->type("r" + std::to_string(i) + "\r");
    }
    bool positionIs(const std::string& pos) {
        return s->waitForText(4, pos, 73);
    }
};

TEST_F(Kritzl, StartsWithMissingFileAndShowsTheEditorScreen) {
    start({"missing.txt"});
    EXPECT_EQ(s->row(0), "╔" + repeated("═", 78) + "╗");
    EXPECT_EQ(s->row(1), menuRow1);
    EXPECT_EQ(s->text(3, 0, 22), "║Block-Markieren AltF10");
    EXPECT_EQ(s->text(4, 0, 12), "╚═[ ]════════");
    EXPECT_EQ(s->text(4, 66, 79), "═══════00 00═╝");
    EXPECT_EQ(s->text(5, 26, 55), "*** Datei nicht vorhanden *** ");
    EXPECT_TRUE(s->inverse(5, 26));
    EXPECT_FALSE(s->inverse(5, 25));
    EXPECT_TRUE(s->inverse(1, 1));
    EXPECT_FALSE(s->inverse(0, 0));
    EXPECT_TRUE(s->cursorVisible());
    EXPECT_EQ(s->cursorRow(), 5);
    EXPECT_EQ(s->cursorCol(), 0);
    EXPECT_TRUE(s->altScreen());
}

TEST_F(Kritzl, TypesOverwritingAndInserting) {
    start({"missing.txt"});
    s->type("Hallo");
    s->key(VTERM_KEY_HOME);
    s->key(VTERM_KEY_INS);
    ASSERT_TRUE(s->waitForText(4, "INS", 68)) << s->dump();
    s->type("X");
    ASSERT_TRUE(s->waitForText(5, "XHallo ", 0)) << s->dump();
    EXPECT_TRUE(positionIs("00 01"));
    s->key(VTERM_KEY_INS);
    ASSERT_TRUE(s->waitForText(4, "═══", 68)) << s->dump();
    s->type("Y");
    ASSERT_TRUE(s->waitForText(5, "XYallo ", 0)) << s->dump();
}

TEST_F(Kritzl, ScrollsPastScreenRow24) {
    start();
    typeLines(30);
    ASSERT_TRUE(positionIs("30 00")) << s->dump();
    EXPECT_EQ(s->text(5, 0, 3), "r11 ");
    EXPECT_EQ(s->text(23, 0, 3), "r29 ");
    EXPECT_EQ(s->row(24), blankRow);
    EXPECT_EQ(s->cursorRow(), 24);
    for (int i = 0; i < 25; ++i) s->key(VTERM_KEY_UP);
    ASSERT_TRUE(positionIs("05 00")) << s->dump();
    EXPECT_EQ(s->text(5, 0, 2), "r5 ");
    EXPECT_EQ(s->cursorRow(), 5);
}

TEST_F(Kritzl, CtrlHomeInsertsAndCtrlEndDeletesRows) {
    start();
    typeLines(2);
    s->key(VTERM_KEY_UP);
    s->key(VTERM_KEY_HOME, VTERM_MOD_CTRL);
    ASSERT_TRUE(s->waitForText(7, "r1", 0)) << s->dump();
    EXPECT_EQ(s->text(5, 0, 1), "r0");
    EXPECT_EQ(s->text(6, 0, 1), "  ");
    s->key(VTERM_KEY_END, VTERM_MOD_CTRL);
    ASSERT_TRUE(s->waitForText(6, "r1", 0)) << s->dump();
    EXPECT_EQ(s->text(7, 0, 1), "  ");
}

TEST_F(Kritzl, PagesDownAndUp) {
    start();
    typeLines(45);
    ASSERT_TRUE(positionIs("45 00")) << s->dump();
    s->key(VTERM_KEY_PAGEUP);
    ASSERT_TRUE(s->waitForText(5, "r6 ", 0)) << s->dump();
    s->key(VTERM_KEY_PAGEUP);
    ASSERT_TRUE(s->waitForText(5, "r0 ", 0)) << s->dump();
    EXPECT_TRUE(positionIs("19 00"));
    s->key(VTERM_KEY_PAGEDOWN);
    ASSERT_TRUE(s->waitForText(5, "r20 ", 0)) << s->dump();
    s->key(VTERM_KEY_PAGEDOWN);
    ASSERT_TRUE(s->waitForText(5, "r26 ", 0)) << s->dump();
    EXPECT_TRUE(positionIs("45 00"));
    EXPECT_EQ(s->text(23, 0, 3), "r44 ");
}

TEST_F(Kritzl, TabAndShiftTabJumpBetweenStops) {
    start();
    s->type("\t\t");
    ASSERT_TRUE(positionIs("00 19")) << s->dump();
    s->key(VTERM_KEY_TAB, VTERM_MOD_SHIFT);
    ASSERT_TRUE(positionIs("00 09")) << s->dump();
    EXPECT_EQ(s->cursorCol(), 9);
}

TEST_F(Kritzl, EscapeTwiceEndsTheProgramAndRestoresTheTerminal) {
    start();
    s->escape();  // to the file menu, which ends an unused sheet without asking
    ASSERT_TRUE(s->waitForText(1, "Sichern auf Datei:")) << s->dump();
    s->escape();
    ASSERT_TRUE(s->waitForExit()) << s->dump();
    EXPECT_EQ(s->exitCode(), 0);
    EXPECT_FALSE(s->altScreen());
    EXPECT_TRUE(s->cursorVisible());
}

TEST_F(Kritzl, DecodesTerminalInputIntoKeys) {
    start();
    s->type("äß═░");
    s->send("\033[1;7A");  // Ctrl+Alt+Up: no key of ours, nothing typed
    s->send("\x03\x13\x11\x1a");  // Ctrl+C, S, Q, Z are plain codes here
    s->send("\033[C\033OC");      // Right in normal and in application mode
    s->type("x");
    ASSERT_TRUE(s->waitForText(5, "äß═░♥‼◄→  x ", 0)) << s->dump();
    s->send("\x7f");  // Backspace as most terminals send it
    s->send("\x08");  // and as some others do
    ASSERT_TRUE(s->waitForText(5, "äß═░♥‼◄→   ", 0)) << s->dump();
    EXPECT_TRUE(positionIs("00 09"));
}

TEST_F(Kritzl, AltDigitsComposeACode) {
    start();
    s->send("\0331\0339\0336");  // Alt+1 Alt+9 Alt+6, ended by the next key
    s->type("a");
    ASSERT_TRUE(s->waitForText(5, "─a", 0)) << s->dump();
    s->send("\0332\0335\0337");  // 257 is taken modulo 256, ended by a pause
    ASSERT_TRUE(s->waitForText(5, "─a☺", 0)) << s->dump();
}

// Code 10 in a row, drawn again: in a plain run typed as Alt+1 Alt+0 and
// the row then moved down by a row inserted above it, in a UTF-8 run read
// as ◙ from the file; either way the rest of the row shows behind it.
TEST_F(Kritzl, ARowWithCode10ShowsAllItsCells) {
    const std::string row = "a◙b" + std::string(76, ' ') + "z";
    start();
    s->type("a");
    s->send("\0331\0330");  // Alt+1 Alt+0, ended by the next key
    s->type("b");
    s->key(VTERM_KEY_END);
    s->type("z");
    ASSERT_TRUE(positionIs("01 00")) << s->dump();
    s->key(VTERM_KEY_UP);
    s->send("\033[1;5H");  // Ctrl+Home: a blank row above the cursor's
    EXPECT_TRUE(s->waitForText(6, row, 0)) << s->dump();

    dir.write("zeile.txt", row + "\n");
    start({"-u", "zeile.txt"});
    EXPECT_EQ(s->row(5), row) << s->dump();
}

TEST_F(Kritzl, LoadsTheFileNamedOnTheCommandLineByItsFullName) {
    dir.write("a-rather-long-file-name.txt", "Hallo\r\n\tWelt\r\n");
    start({"a-rather-long-file-name.txt"});
    EXPECT_EQ(s->text(5, 0, 5), "Hallo ");
    EXPECT_EQ(s->text(6, 0, 5), " Welt ");
}

TEST_F(Kritzl, ADirectoryCountsAsAMissingFile) {
    start({"."});
    EXPECT_EQ(s->text(5, 26, 55), "*** Datei nicht vorhanden *** ");
}

TEST_F(Kritzl, ANamedPipeCountsAsAMissingFileInsteadOfWaiting) {
    ASSERT_EQ(mkfifo((dir.path() + "/pipe").c_str(), 0600), 0);
    start({"pipe"});
    EXPECT_EQ(s->text(5, 26, 55), "*** Datei nicht vorhanden *** ");
}

TEST_F(Kritzl, TerminationAndCrashSignalsRestoreTheTerminal) {
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV}) {
        start();
        s->signal(sig);
        ASSERT_TRUE(s->waitForExit()) << sig;
        EXPECT_EQ(s->exitCode(), 128 + sig);
        EXPECT_FALSE(s->altScreen()) << sig;
        EXPECT_TRUE(s->cursorVisible()) << sig;
    }
}

TEST_F(Kritzl, SmallTerminalShowsANoticeUntilLargeEnough) {
    s = std::make_unique<TerminalSession>(std::vector<std::string>{}, dir.path(),
                                          SessionOptions{20, 80});
    ASSERT_TRUE(s->waitForText(0, "zu klein")) << s->dump();
    s->type("abc");  // not typed while nothing can be seen
    // Nothing on the screen shows that the letters have been read, and the
    // resize must come after them: a quiet spell is the only sign there is.
    s->settle();
    s->resize(25, 80);
    ASSERT_TRUE(s->waitForText(1, "An/Aus F10")) << s->dump();
    EXPECT_EQ(s->text(5, 0, 3), "    ");
    s->type("d");
    ASSERT_TRUE(s->waitForText(5, "d ", 0)) << s->dump();
    s->resize(24, 60);
    ASSERT_TRUE(s->waitForText(0, "zu klein")) << s->dump();
    s->resize(25, 80);
    ASSERT_TRUE(s->waitForText(1, "An/Aus F10")) << s->dump();
    EXPECT_EQ(s->text(5, 0, 1), "d ");
    EXPECT_TRUE(s->running());
}

TEST_F(Kritzl, MonochromeTerminalShowsInverseAsReverseVideo) {
    start({"missing.txt"}, SessionOptions{25, 80, "xterm-mono"});
    EXPECT_TRUE(s->reverseFlag(1, 1));
    EXPECT_TRUE(s->reverseFlag(5, 26));
    EXPECT_FALSE(s->reverseFlag(0, 0));
    EXPECT_FALSE(s->reverseFlag(5, 0));
}

TEST_F(Kritzl, LightThemeKeepsNormalLightOnDark) {
    start({"missing.txt"}, SessionOptions{25, 80, "xterm-256color", true});
    EXPECT_FALSE(s->inverse(5, 0));
    EXPECT_FALSE(s->inverse(0, 0));
    EXPECT_TRUE(s->inverse(1, 1));
    EXPECT_TRUE(s->inverse(5, 26));
}

// The same key bytes under the terminfo entries of the terminals we run in;
// some of them lack the sequences or bind them to keys of their own.
class KeysUnderTerminal : public ::testing::TestWithParam<const char*> {};

TEST_P(KeysUnderTerminal, ArriveAsThePcKeys) {
    TempDir dir;
    TerminalSession s({}, dir.path(), SessionOptions{25, 80, GetParam()});
    ASSERT_TRUE(s.waitForText(4, "00 00", 73)) << s.dump();
    const struct {
        const char* bytes;
        const char* position;
    } steps[] = {
        {"\t\t\033[Z", "00 09"},              // Tab, Tab, Shift+Tab
        {"\033[C\033OC", "00 11"},            // Right, normal and application form
        {"\033[F", "00 79"},                  // End
        {"\033[H\033OB\033[B", "02 00"},      // Home, Down twice
        {"\033[A\033[4~\033[1~", "01 00"},    // Up, End and Home as the console sends them
    };
    for (const auto& step : steps) {
        s.send(step.bytes);
        ASSERT_TRUE(s.waitForText(4, step.position, 73)) << GetParam() << " after " << step.bytes + 1 << s.dump();
    }
    s.send("a\033[H\033[1;5H");  // Ctrl+Home inserts a row above the cursor
    ASSERT_TRUE(s.waitForText(7, "a ", 0)) << s.dump();
    EXPECT_EQ(s.text(6, 0, 1), "  ");
    s.send("\033[1;5F");  // Ctrl+End takes it out again
    ASSERT_TRUE(s.waitForText(6, "a ", 0)) << s.dump();
    s.send("\033[2~");  // Ins
    ASSERT_TRUE(s.waitForText(4, "INS", 68)) << s.dump();
}

INSTANTIATE_TEST_SUITE_P(Terms, KeysUnderTerminal,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen-256color", "linux"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace kritzl::e2e
