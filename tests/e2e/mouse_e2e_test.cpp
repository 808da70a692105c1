// The mouse in the pty: tracking switched on at start and off on every way
// out (with xterm's Alt prefix), and reports, whole or in pieces, that never
// type anything.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

const std::string trackingOn = "\033[?1002h\033[?1006h";
const std::string trackingOff = "\033[?1006l\033[?1002l";
// Alt as an ESC prefix, with xterm's own setting saved first and restored.
const std::string altPrefixOn = "\033[?1036s\033[?1036h";
const std::string altPrefixOff = "\033[?1036r";
const char* const mouseTerminals[] = {"xterm-256color", "tmux-256color", "screen-256color"};

SessionOptions onTerminal(const std::string& term) {
    SessionOptions options;
    options.term = term;
    return options;
}

// A mode is given back once the last switch-off follows the last switch-on.
bool ended(const std::string& written, const std::string& on, const std::string& off) {
    const auto last = written.rfind(off);
    return last != std::string::npos && last > written.rfind(on);
}

bool trackingEnded(const std::string& written) {
    return ended(written, trackingOn, trackingOff);
}

// No mouse mode at all: neither ours nor X10 (1000) nor any-motion (1003).
bool noMouseMode(const std::string& written) {
    for (const char* mode : {"\033[?1000", "\033[?1002", "\033[?1003", "\033[?1006"})
        if (written.find(mode) != std::string::npos) return false;
    return true;
}

TEST(MouseTracking, IsButtonEventsWithSgrReportsAndNothingElse) {
    for (const char* term : mouseTerminals) {
        TempDir dir;
        TerminalSession s({}, dir.path(), onTerminal(term));
        ASSERT_TRUE(startsEditor(s)) << term << s.dump();
        EXPECT_NE(s.written().find(trackingOn), std::string::npos) << term;
        for (const char* other : {"\033[?1000h", "\033[?1003h", "\033[?1000;", "\033[?1006;1000h"})
            EXPECT_EQ(s.written().find(other), std::string::npos) << term << " wrote " << other + 1;
    }
}

TEST(MouseTracking, EndsWithTheAltPrefixOnEveryWayOut) {
    for (const WayOut& way : waysOut()) {
        TempDir dir;
        TerminalSession s({}, dir.path());
        ASSERT_TRUE(startsEditor(s)) << way.name << s.dump();
        ASSERT_FALSE(trackingEnded(s.written())) << way.name;
        ASSERT_NE(s.written().find(altPrefixOn), std::string::npos) << way.name;
        ASSERT_FALSE(ended(s.written(), altPrefixOn, altPrefixOff)) << way.name;
        way.take(s);
        ASSERT_TRUE(s.waitForExit()) << way.name << s.dump();
        EXPECT_TRUE(trackingEnded(s.written())) << way.name;
        EXPECT_TRUE(ended(s.written(), altPrefixOn, altPrefixOff)) << way.name;
    }
}

TEST(MouseTracking, StaysOffWithNoMouseAndWhereTerminfoKnowsNoMouse) {
    struct Case {
        std::vector<std::string> args;
        const char* term;
    };
    for (const Case& c : {Case{{"--no-mouse"}, "xterm-256color"}, Case{{"--no-mouse"}, "tmux-256color"},
                          Case{{}, "vt100"}}) {
        TempDir dir;
        TerminalSession s(c.args, dir.path(), onTerminal(c.term));
        ASSERT_TRUE(startsEditor(s)) << c.term << s.dump();
        s.escape();
        ASSERT_TRUE(showsFileMenu(s)) << c.term << s.dump();
        s.escape();
        ASSERT_TRUE(s.waitForExit()) << c.term << s.dump();
        EXPECT_EQ(s.exitCode(), 0) << c.term;
        EXPECT_TRUE(noMouseMode(s.written())) << c.term;
    }
}

// A stock xterm sends Alt+letter as an 8-bit character; other terminals
// send ESC first already, or know no such mode.
TEST(AltPrefix, IsAskedOfXtermsOnlyAndGivenBackAtTheEnd) {
    const struct {
        const char* term;
        bool asked;
    } cases[] = {{"xterm-256color", true}, {"xterm", true},           {"tmux-256color", false},
                 {"screen-256color", false}, {"linux", false},        {"vt100", false}};
    for (const auto& c : cases) {
        TempDir dir;
        TerminalSession s({}, dir.path(), onTerminal(c.term));
        ASSERT_TRUE(startsEditor(s)) << c.term << s.dump();
        EXPECT_EQ(s.written().find(altPrefixOn) != std::string::npos, c.asked) << c.term;
        s.escape();
        ASSERT_TRUE(showsFileMenu(s)) << c.term << s.dump();
        s.escape();
        ASSERT_TRUE(s.waitForExit()) << c.term << s.dump();
        if (c.asked)
            EXPECT_TRUE(ended(s.written(), altPrefixOn, altPrefixOff)) << c.term;
        else
            EXPECT_EQ(s.written().find("\033[?1036"), std::string::npos) << c.term;
    }
}

// GNU screen (STY) holds a lone ESC back while its window tracks the mouse,
// also below a tmux inside it, and a screen inside tmux leaves TMUX set;
// tmux alone has no such fault.
TEST(MouseTracking, IsOffInGnuScreenUnlessAskedFor) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* term;
        std::vector<std::pair<std::string, std::string>> environment;
        bool tracking;
    } cases[] = {
        {"screen", {}, "screen-256color", {{"STY", "4711.pts-3.host"}}, false},
        {"screen --mouse", {"--mouse"}, "screen-256color", {{"STY", "4711.pts-3.host"}}, true},
        {"screen --mouse --no-mouse", {"--mouse", "--no-mouse"}, "screen-256color", {{"STY", "4711.pts-3.host"}}, false},
        {"tmux and screen", {}, "tmux-256color", {{"STY", "4711.pts-3.host"}, {"TMUX", "/tmp/tmux-0/default,9,0"}}, false},
        {"empty STY", {}, "screen-256color", {{"STY", ""}}, true},
        {"tmux", {}, "tmux-256color", {{"TMUX", "/tmp/tmux-0/default,9,0"}}, true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TerminalSession s(c.args, dir.path(), SessionOptions{.term = c.term, .environment = c.environment});
        ASSERT_TRUE(startsEditor(s)) << c.name << s.dump();
        EXPECT_EQ(!noMouseMode(s.written()), c.tracking) << c.name;
        EXPECT_EQ(s.written().find(trackingOn) != std::string::npos, c.tracking) << c.name;
        s.escape();
        EXPECT_TRUE(showsFileMenu(s)) << c.name << s.dump();
    }
}

const char* const screenProgram = "/usr/bin/screen";

// kritzl in a real GNU screen, which runs in the harness's terminal.
TEST(MouseTracking, InARealGnuScreenLeavesEscToActAtOnce) {
    if (access(screenProgram, X_OK) != 0) GTEST_SKIP() << screenProgram << " is not installed (scripts/deps.sh --test)";
    TempDir dir;
    dir.write("screenrc", "startup_message off\n");
    const std::string sockets = dir.path() + "/sockets";
    ASSERT_EQ(mkdir(sockets.c_str(), 0700), 0);
    SessionOptions options;
    options.program = screenProgram;
    options.environment = {{"SCREENDIR", sockets}, {"HOME", dir.path()}};
    TerminalSession s({"-U", "-c", dir.path() + "/screenrc", KRITZL_BINARY}, dir.path(), options);
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.settle();
    s.escape();
    // Held back, it would come only with the next key.
    EXPECT_TRUE(s.waitForText(1, "Sichern auf Datei:", 1, 1000)) << s.dump();
    s.escape();  // the end, and screen's with it
    EXPECT_TRUE(s.waitForExit()) << s.dump();
}

// Reports of every kind, good and bad, on empty cells of the sheet window.
const char* const reports[] = {
    "\033[<0;10;7M", "\033[<32;11;7M", "\033[<32;12;8M", "\033[<0;12;8m",  // a drag
    "\033[<64;3;9M", "\033[<65;3;9M",                                       // the wheel
    "\033[<2;20;10M", "\033[<2;20;10m", "\033[<1;5;5M",                     // right and middle
    "\033[<0;81;7M", "\033[<0;5;26M", "\033[<0;5;26m",                      // beyond 80 x 25
    "\033[<0;7m", "\033[<32;4;4M", "\033[<0;1;1;1M", "\033[<0:5;5M",         // malformed, unpaired
    "\033[<0;10;7M",                                                        // a press never released
};

// The sheet shows only what was typed, where the good reports left the
// cursor, and the editor still has the keys.
void expectOnlyTyped(TerminalSession& s, const std::string& what, int row, int col) {
    s.type("a");
    ASSERT_TRUE(s.waitForText(row, "a", col)) << what << s.dump();
    s.settle();
    for (int r = 5; r < 25; ++r) {
        std::string expected(80, ' ');
        if (r == row) expected[std::size_t(col)] = 'a';
        EXPECT_EQ(s.row(r), expected) << what << " row " << r;
    }
    EXPECT_TRUE(startsEditor(s)) << what << s.dump();
    EXPECT_EQ(s.cursorRow(), row);
    EXPECT_EQ(s.cursorCol(), col + 1);
}

TEST(MouseReports, TypeNothingOnAnyTerminal) {
    for (const char* term : mouseTerminals) {
        TempDir dir;
        TerminalSession s({}, dir.path(), onTerminal(term));
        ASSERT_TRUE(startsEditor(s)) << term << s.dump();
        for (const char* report : reports) s.send(report);
        expectOnlyTyped(s, term, 6, 9);  // the last press
    }
}

// A slow link cuts a report anywhere past its ESC: the rest is waited for.
TEST(MouseReports, SplitOverSeveralReadsTypeNothing) {
    const struct {
        const char* first;
        const char* rest;
    } splits[] = {{"\033[", "<0;10;7M"}, {"\033[<", "0;10;7m"}, {"\033[<32;1", "1;7M"},
                  {"\033[<0;11;7", "m"}, {"\033[<64;3", ";9M"}};
    for (const char* term : mouseTerminals) {
        TempDir dir;
        TerminalSession s({}, dir.path(), onTerminal(term));
        ASSERT_TRUE(startsEditor(s)) << term << s.dump();
        for (const auto& split : splits) {
            s.send(split.first);
            pause(100);  // well past the ESC delay
            s.send(split.rest);
        }
        expectOnlyTyped(s, term, 5, 9);  // the click, then a notch up
    }
}

// Button-event tracking sends nothing while no button is held, so an idle
// editor is never woken.
TEST(MouseTracking, LeavesAnIdleEditorAsleep) {
    for (const char* term : mouseTerminals) {
        TempDir dir;
        TerminalSession s({}, dir.path(), onTerminal(term));
        ASSERT_TRUE(startsEditor(s)) << term << s.dump();
        ASSERT_NE(s.written().find(trackingOn), std::string::npos) << term;
        s.settle();
        const long before = s.contextSwitches();
        pause(1000);
        EXPECT_EQ(s.contextSwitches() - before, 0) << term;
    }
}

}  // namespace
}  // namespace kritzl::e2e
