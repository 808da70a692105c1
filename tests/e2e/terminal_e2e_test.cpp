// The terminal display of the built kritzl: its exact colours on dark and
// light terminals, no wakeups while it waits, the one ESC wait, stopping and
// continuing, a terminal that goes away, and the recovery file written when
// it is ended from outside.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

constexpr int grey = 248, black = 16;  // the fixed palette entries of a 256-colour terminal

::testing::AssertionResult colours(const TerminalSession& s, int r, int c, int fg, int bg) {
    VTermScreenCell cell = s.cell(r, c);
    if (!VTERM_COLOR_IS_INDEXED(&cell.fg) || !VTERM_COLOR_IS_INDEXED(&cell.bg) || cell.attrs.reverse)
        return ::testing::AssertionFailure() << "(" << r << ", " << c << ") is not in palette colours";
    if (cell.fg.indexed.idx != fg || cell.bg.indexed.idx != bg)
        return ::testing::AssertionFailure() << "(" << r << ", " << c << ") is " << int(cell.fg.indexed.idx)
                                             << " on " << int(cell.bg.indexed.idx);
    return ::testing::AssertionSuccess();
}

class Colours : public ::testing::TestWithParam<bool> {};

// Written, cleared and restored cells alike, whatever the terminal's own colours.
TEST_P(Colours, AreTheFixedGreyAndBlack) {
    TempDir dir;
    TerminalSession s({"missing.txt"}, dir.path(), SessionOptions{.lightTheme = GetParam()});
    ASSERT_TRUE(s.waitForText(5, "*** Datei nicht vorhanden ***", 26)) << s.dump();
    EXPECT_TRUE(colours(s, 0, 0, grey, black));     // the frame
    EXPECT_TRUE(colours(s, 5, 0, grey, black));     // the sheet
    EXPECT_TRUE(colours(s, 24, 79, grey, black));
    EXPECT_TRUE(colours(s, 1, 1, black, grey));     // the key menu
    EXPECT_TRUE(colours(s, 5, 26, black, grey));    // the message
    s.key(VTERM_KEY_FUNCTION(1));
    ASSERT_TRUE(s.waitForText(7, "╔")) << s.dump();
    EXPECT_TRUE(colours(s, 10, 40, black, grey));   // the help window's interior
    s.escape();
    ASSERT_TRUE(s.waitFor([&] { return s.row(7).find("╔") == std::string::npos; })) << s.dump();
    for (int r = 7; r <= 22; ++r) EXPECT_TRUE(colours(s, r, 40, grey, black));
}

INSTANTIATE_TEST_SUITE_P(Themes, Colours, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Light" : "Dark"); });

TEST(Waiting, ForAKeyWakesTheProgramNotOnceInASecond) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.settle();
    long before = s.contextSwitches();
    pause(1000);
    EXPECT_EQ(s.contextSwitches() - before, 0);
    s.type("a");  // and it still answers
    ASSERT_TRUE(s.waitForText(5, "a ", 0)) << s.dump();
}

// A slow link delivers a key's sequence in pieces, a little apart.
TEST(Waiting, ForTheRestOfAnEscSequenceJoinsItsPieces) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    const struct {
        const char* first;
        const char* rest;
        const char* position;
    } splits[] = {{"\033", "[B", "01 00"}, {"\033[", "B", "02 00"}, {"\033[1;5", "H", "02 00"}};
    for (const auto& split : splits) {
        s.send(split.first);
        pause(10);
        s.send(split.rest);
        ASSERT_TRUE(s.waitForText(4, split.position, 73)) << split.rest << s.dump();
    }
    // Keys are taken in order: a piece taken for a key of its own would show by now.
    EXPECT_EQ(s.text(5, 0, 3), "    ") << "a piece was typed";
    EXPECT_TRUE(s.waitForText(1, "An/Aus F10", 1)) << "a piece opened the file menu";
}

// A character's bytes can come apart too, further apart than any wait: that
// is input on its way, not a terminal that went away.
TEST(Waiting, ForTheRestOfACharacterIsNoHangup) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    for (const char* piece : {"\xE2", "\x96", "\x91"}) {  // the three bytes of a shade character
        s.send(piece);
        s.settle(300);
    }
    s.type("a");
    EXPECT_TRUE(s.waitFor([&] { return s.row(5).find('a') != std::string::npos; })) << s.dump();
    EXPECT_TRUE(s.running());
}

TEST(Waiting, EscWithALetterIsAltOnlyWhenTheyArriveTogether) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    // Alt+Z, Alt+Y: undo and redo, with nothing to undo, so nothing shows;
    // the letter after them shows they have been read.
    s.send("\033z\033Ya");
    ASSERT_TRUE(s.waitForText(4, "00 01", 73)) << s.dump();
    EXPECT_EQ(s.text(5, 0, 1), "a ");
    EXPECT_TRUE(s.waitForText(1, "An/Aus F10", 1)) << s.dump();
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    s.type("z");  // a key the file menu ignores: its next ESC asks about the typed letter
    s.escape();
    ASSERT_TRUE(s.waitForText(8, "*** Datei nicht gesichert ***", 49)) << s.dump();
}

// A stop from outside (job control, a session tool) gives the terminal back
// as at the end; continued, the editor takes it again and draws every cell,
// whatever another program left on the screen meanwhile.
TEST(Suspending, GivesTheTerminalBackAndRedrawsTheScreenOnContinuing) {
    TempDir dir;
    dir.write("bild.txt", "Hallo\r\n\r\n  Welt\r\n");
    TerminalSession s({"bild.txt"}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.key(VTERM_KEY_DOWN);
    ASSERT_TRUE(s.waitForText(4, "01 00", 73)) << s.dump();
    const std::string before = s.dump();
    const int row = s.cursorRow(), col = s.cursorCol();

    const std::size_t runningUpTo = s.written().size();
    s.signal(SIGTSTP);
    ASSERT_TRUE(s.waitFor([&] { return s.stopped(); })) << "not stopped";
    s.settle();
    const std::string givenBack = s.written().substr(runningUpTo);
    for (const char* off : {"\033[?1006l\033[?1002l", "\033[?1036r", "\033[?25h", "\033[?1049l"})
        EXPECT_NE(givenBack.find(off), std::string::npos) << "not written: " << off + 1;
    EXPECT_FALSE(s.altScreen());
    EXPECT_TRUE(s.cursorVisible());

    // Another full-screen program ran meanwhile.
    const char other[] = "\033[?1049h\033[H\033[2Jein anderes Programm\033[?1049l";
    vterm_input_write(s.emulator(), other, sizeof other - 1);
    const std::size_t stoppedUpTo = s.written().size();
    s.signal(SIGCONT);
    ASSERT_TRUE(s.waitFor([&] { return s.dump() == before; })) << s.dump();
    const std::string retaken = s.written().substr(stoppedUpTo);
    for (const char* on : {"\033[?1002h\033[?1006h", "\033[?1036s\033[?1036h", "\033[?1049h"})
        EXPECT_NE(retaken.find(on), std::string::npos) << "not written: " << on + 1;
    EXPECT_TRUE(s.altScreen());
    EXPECT_EQ(s.cursorRow(), row);
    EXPECT_EQ(s.cursorCol(), col);

    // The keys are the editor's again, raw as before.
    s.key(VTERM_KEY_DOWN);
    ASSERT_TRUE(s.waitForText(4, "02 00", 73)) << s.dump();
    s.send("\x1a");  // Ctrl+Z types its code, no stop
    ASSERT_TRUE(s.waitForText(7, "\u2192 Welt", 0)) << s.dump();
    EXPECT_FALSE(s.stopped());
}

// A stop the editor never saw (SIGSTOP) left the terminal to whoever wrote
// on it meanwhile, as a shell reports a stopped job: continued, it draws anew.
TEST(Suspending, ContinuedAfterAStopItCouldNotSeeRedrawsTheScreen) {
    TempDir dir;
    dir.write("bild.txt", "Hallo\r\n");
    TerminalSession s({"bild.txt"}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    const std::string before = s.dump();
    s.signal(SIGSTOP);
    ASSERT_TRUE(s.waitFor([&] { return s.stopped(); })) << "not stopped";
    const char shell[] = "\r\n[1]+  Angehalten  kritzl bild.txt\r\n$ fg\r\n";
    vterm_input_write(s.emulator(), shell, sizeof shell - 1);
    ASSERT_NE(s.dump(), before);
    s.signal(SIGCONT);
    EXPECT_TRUE(s.waitFor([&] { return s.dump() == before; })) << s.dump();
}

std::string recoveryLine(const TempDir& dir, const std::string& name) {
    return "kritzl: das ungesicherte Arbeitsblatt steht in " + dir.path() + "/" + name;
}

// The rows joined, so that a line wrapped at the right margin reads whole.
bool showsLine(const TerminalSession& s, const std::string& line) {
    std::string screen;
    for (int r = 0; r < 25; ++r) screen += s.row(r);
    return screen.find(line) != std::string::npos;
}

class LostTerminal : public ::testing::TestWithParam<bool> {};

// Without a controlling terminal no hangup comes; the failing read ends it.
TEST_P(LostTerminal, EndsTheProgramWithItsWorkKept) {
    TempDir dir;
    TerminalSession s({}, dir.path(), SessionOptions{.controllingTerminal = GetParam()});
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.type("Hallo");
    ASSERT_TRUE(s.waitForText(4, "00 05", 73)) << s.dump();
    s.closeTerminal();
    ASSERT_TRUE(s.waitForExit(1000)) << "still running";
    EXPECT_EQ(s.exitCode(), 128 + SIGHUP);
    EXPECT_EQ(dir.read("kritzl.save"), "Hallo\r\n");
}

INSTANTIATE_TEST_SUITE_P(Terminals, LostTerminal, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Controlling" : "NotControlling"); });

TEST(RecoveryFile, IsWrittenOnHangupAndTerminationAndNamedOnTheTerminal) {
    for (int sig : {SIGHUP, SIGTERM}) {
        TempDir dir;
        dir.write("bild.txt.save", "old");
        TerminalSession s({"bild.txt"}, dir.path());
        ASSERT_TRUE(startsEditor(s)) << s.dump();
        s.key(VTERM_KEY_FUNCTION(4));
        s.key(VTERM_KEY_RIGHT);
        s.key(VTERM_KEY_RIGHT);
        ASSERT_TRUE(s.waitForText(4, "00 02", 73)) << s.dump();
        s.signal(sig);
        ASSERT_TRUE(s.waitForExit()) << sig;
        EXPECT_EQ(s.exitCode(), 128 + sig);
        EXPECT_FALSE(s.altScreen());
        EXPECT_EQ(dir.read("bild.txt.save.1"), "\xCD\xCD\r\n") << sig;
        EXPECT_EQ(dir.read("bild.txt.save"), "old");
        EXPECT_TRUE(showsLine(s, recoveryLine(dir, "bild.txt.save.1"))) << s.dump();
    }
}

TEST(RecoveryFile, IsNotWrittenForABlankSheet) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.signal(SIGTERM);
    ASSERT_TRUE(s.waitForExit());
    EXPECT_EQ(dir.read("kritzl.save"), "");
    EXPECT_FALSE(showsLine(s, "kritzl:")) << s.dump();
}

}  // namespace
}  // namespace kritzl::e2e
