// Pasting and the clipboard through the real program: bracketed paste on
// and off, a paste as a block that never acts as keys, and a marked block
// going out through OSC 52, a real tmux and a desktop clipboard tool.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

// Private mode 2004 of the terminal: h asks it to put brackets around a paste, l takes that back.
const std::string pasteOn = "\033[?2004h";
const std::string pasteOff = "\033[?2004l";

// As a terminal sends a paste: in brackets, line ends as CR.
std::string bracketed(const std::string& text) {
    // The text goes in unchecked, so a closing bracket inside it would end the paste early.
    return "\033[200~" + text + "\033[201~";
}

// Right from where the cursor stands to sheet column col.
void toColumn(TerminalSession& s, int col) {
    // The number of presses is worked out from the cursor as the screen shows it now, so earlier
    // moves must have been drawn before the call. From column 0 to 10 it sends ten Rights. It
    // can't go left: starting beyond col it sends nothing and the wait fails. A failed ASSERT
    // leaves only this helper, not the test that called it.
    for (int i = s.cursorCol(); i < col; ++i) s.key(VTERM_KEY_RIGHT);
    ASSERT_TRUE(s.waitFor([&] { return s.cursorCol() == col; })) << s.dump();
}

bool pasteEnded(const std::string& written) {
    // The last switch of each kind decides: on, off gives true, and on, off, on gives false.
    // Without an "on" the second rfind gives npos, the largest value, so the result is false as
    // well.
    const auto off = written.rfind(pasteOff);
    return off != std::string::npos && off > written.rfind(pasteOn);
}

TEST(BracketedPaste, IsOnFromTheStartWithOrWithoutTheMouseAndOffAfterEveryWayOut) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"--no-mouse"}}) {
        for (const WayOut& way : waysOut()) {
            TempDir dir;
            TerminalSession s(args, dir.path());
            ASSERT_TRUE(startsEditor(s)) << way.name << s.dump();
            EXPECT_NE(s.written().find(pasteOn), std::string::npos) << way.name;
            // Still on just before the way out is taken, so the "off" found afterwards must come
            // from leaving.
            ASSERT_FALSE(pasteEnded(s.written())) << way.name;
            way.take(s);
            ASSERT_TRUE(s.waitForExit()) << way.name << s.dump();
            EXPECT_TRUE(pasteEnded(s.written())) << way.name << " " << args.size();
        }
    }
}

TEST(BracketedPaste, ThreeLinesAtColumnTenLandAsABlockOverTheTextInInsertModeToo) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.type("0123456789abcdefgh");
    s.key(VTERM_KEY_HOME);
    ASSERT_TRUE(s.waitFor([&] { return s.cursorCol() == 0; })) << s.dump();
    toColumn(s, 10);
    s.key(VTERM_KEY_INS);
    ASSERT_TRUE(s.waitForText(4, "INS")) << s.dump();
    // One break is a bare CR, the other CR LF, and each must count once: with two breaks for CR LF
    // the last line would land on screen row 8 instead of 7.
    s.send(bracketed("╔═╗\r║x║\r\n╚═╝"));
    ASSERT_TRUE(s.waitForText(7, "╚═╝", 10)) << s.dump();
    // Sheet row 0 is screen row 5. The box top replaces abc in columns 10 to 12 although INS is
    // on. The blank in column 18 shows that defgh was not pushed to the right.
    EXPECT_EQ(s.text(5, 0, 18), "0123456789╔═╗defgh ") << s.dump();
    EXPECT_EQ(s.cursorRow(), 7);
    EXPECT_EQ(s.cursorCol(), 13);
    s.key(VTERM_KEY_INS);
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    ASSERT_TRUE(saveAs(s, "block.bld")) << s.dump();
    // The file holds CP437, one byte for each box character, and the rows below are padded with
    // ten blanks up to the box. The literal is split before defgh because a hex escape swallows
    // every hex digit behind it, and d, e and f are hex digits.
    const std::string expected = "0123456789\xC9\xCD\xBB" "defgh\r\n"
                                 "          \xBAx\xBA\r\n"
                                 "          \xC8\xCD\xBC\r\n";
    EXPECT_TRUE(s.waitFor([&] { return dir.read("block.bld") == expected; })) << dir.read("block.bld");
}

TEST(BracketedPaste, NothingInsideIsAKey) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    // Kept for comparison: had a key in the paste opened the help or another screen, this row
    // would read differently.
    const std::string menu = s.row(1);
    // F1 as SS3 and as CSI, a mouse report, a cursor key, Alt+f (dropped
    // whole), Ctrl+C, Backspace, Ctrl+Z.
    s.send(bracketed("a\033OPb\033[<0;5;5Mc\033[11~d\033[Ae\033ff\003g\x7Fh\x1A"));
    ASSERT_TRUE(s.waitForText(5, "abcdefgh", 0)) << s.dump();
    EXPECT_EQ(s.row(1), menu) << s.dump();
    EXPECT_EQ(s.cursorRow(), 5);
    EXPECT_EQ(s.cursorCol(), 8);
    // A typed key must work again after the closing bracket and go on in column 8.
    s.type("z");
    EXPECT_TRUE(s.waitForText(5, "abcdefghz", 0)) << s.dump();
}

// Keys in the same write as the paste, and a second paste right behind
// them, whose F1 must stay text: nothing after a paste's end is lost,
// reordered or read as part of it.
TEST(BracketedPaste, KeysRightBehindTheClosingBracketAreKeysAndTheNextPasteIsTextAgain) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    const std::string menu = s.row(1);
    // All in one write: abc leaves the cursor in column 3, the cursor key moves it down a row, x
    // lands in column 3, and the second paste adds y and z in columns 4 and 5. If the key were
    // taken as text, x would follow abc on the first row.
    s.send(bracketed("abc") + "\033[Bx" + bracketed("y\033OPz"));
    ASSERT_TRUE(s.waitForText(6, "xyz", 3)) << s.dump();
    EXPECT_EQ(s.text(5, 0, 3), "abc ") << s.dump();
    EXPECT_EQ(s.row(1), menu) << s.dump();
    EXPECT_EQ(s.cursorRow(), 6);
    EXPECT_EQ(s.cursorCol(), 6);
}

// Characters of two and three bytes over a whole line, so that wherever the
// terminal's bytes are cut into reads, a character is cut too.
TEST(BracketedPaste, CharactersCutBetweenTwoReadsArriveWhole) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    std::string shades;
    // 26 times three makes 78 characters of three bytes each, so column 78 of the row stays blank.
    for (int i = 0; i < 26; ++i) shades += "░▒▓";
    const char* const umlauts[] = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};
    std::string second;
    for (int i = 0; i < 73; ++i) second += umlauts[i % 7];
    s.send(bracketed(shades + "\r" + second));
    // The cursor reaches row 6, column 73 only once the last umlaut is in, so both rows are
    // complete when they are compared. Each comparison takes in one blank cell behind the text,
    // where a stray half of a character would show.
    ASSERT_TRUE(s.waitFor([&] { return s.cursorRow() == 6 && s.cursorCol() == 73; })) << s.dump();
    EXPECT_EQ(s.text(5, 0, 78), shades + " ") << s.dump();
    EXPECT_EQ(s.text(6, 0, 73), second + " ") << s.dump();
}

TEST(BracketedPaste, OneWithoutItsClosingBracketEndsAtAPauseAndTheEditorGoesOn) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.send("\033[200~abc");
    ASSERT_TRUE(s.waitForText(5, "abc", 0)) << s.dump();
    // The bracket is still open as far as the bytes go; x must nevertheless appear behind abc.
    s.type("x");
    EXPECT_TRUE(s.waitForText(5, "abcx", 0)) << s.dump();
}

TEST(BracketedPaste, IsOneUndoStep) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.type("hallo");
    s.key(VTERM_KEY_HOME);
    // Pasted over hallo this gives 12llo, 34 and 56 on three rows.
    s.send(bracketed("12\r34\r56"));
    ASSERT_TRUE(s.waitForText(7, "56", 0)) << s.dump();
    // Alt+z once must restore hallo and also blank both rows below. An undo by line or by
    // character would leave part of the paste standing.
    s.send("\033z");
    ASSERT_TRUE(s.waitForText(5, "hallo", 0)) << s.dump();
    EXPECT_EQ(s.text(6, 0, 1), "  ") << s.dump();
    EXPECT_EQ(s.text(7, 0, 1), "  ") << s.dump();
    // Alt+y brings the whole block back, again in one step.
    s.send("\033y");
    ASSERT_TRUE(s.waitForText(7, "56", 0)) << s.dump();
    EXPECT_TRUE(s.waitForText(5, "12llo", 0)) << s.dump();
}

TEST(BracketedPaste, TypesItsFirstLineIntoTheNameFieldAndNothingElseWhereAQuestionOrTheListIsShown) {
    TempDir dir;
    dir.write("da.bld", "x\r\n");
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    // Unsaved work, so that F2 in the file menu asks whether to save it.
    s.type("q");
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    s.key(VTERM_KEY_FUNCTION(2));
    ASSERT_TRUE(s.waitForText(10, "Sichern (J/N)")) << s.dump();
    // J would be a valid answer if it were typed. The settle gives a wrong reaction time to show
    // before the question is looked for again.
    s.send(bracketed("J"));
    s.settle();
    EXPECT_TRUE(s.waitForText(10, "Sichern (J/N)")) << s.dump();
    s.type("n");
    ASSERT_TRUE(s.waitForText(6, "da.bld", 66)) << s.dump();
    // Neither the letters nor the CR may act on the list: no name is begun and no file is loaded.
    s.send(bracketed("abc\r"));
    s.settle();
    EXPECT_TRUE(s.waitForText(6, "da.bld", 66)) << s.dump();
    s.type("n");
    ASSERT_TRUE(s.waitForText(10, " Dateiname: n", 49)) << s.dump();
    // The field already holds the typed n. The blank and the cursor key are dropped, and the name
    // stops at twelve characters, so neuy1234567890 becomes neuy12345678. Nothing from behind the
    // CR gets in.
    s.send(bracketed("eu \033[Ay1234567890\rzweite"));
    EXPECT_TRUE(s.waitForText(8, "Datei nicht vorhanden")) << s.dump();
    EXPECT_EQ(s.text(10, 49, 72), " Dateiname: neuy12345678") << s.dump();
}

// The bytes of OSC 52 for a text in base64.
std::string osc52(const std::string& base64) {
    // The c names the clipboard as the target, and BEL ends the sequence.
    return "\033]52;c;" + base64 + "\a";
}

// "ab\n╔═╗\n" and "╔═╗\n║x║\n" in base64.
const std::string abBox = "YWIK4pWU4pWQ4pWXCg==";
const std::string boxTop = "4pWU4pWQ4pWXCuKVkXjilZEK";

// ab on row 0 from column 3, a box top on row 1 (row 2 of the paste holds
// only trailing blanks in the block), the block screen open.
void pictureInBlockScreen(TerminalSession& s) {
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    toColumn(s, 3);
    s.send(bracketed("ab   \r╔═╗"));
    ASSERT_TRUE(s.waitForText(6, "╔═╗", 3)) << s.dump();
    s.key(VTERM_KEY_FUNCTION(10), VTERM_MOD_ALT);
    ASSERT_TRUE(s.waitForText(1, "Blockanfang/-ende markieren")) << s.dump();
}

// Marks rows 0..1, columns 3..7 by keys.
void markByKeys(TerminalSession& s) {
    // Relies on the cursor standing where the paste of pictureInBlockScreen left it, on sheet row
    // 1, so that one Up reaches row 0.
    s.key(VTERM_KEY_UP);
    s.key(VTERM_KEY_HOME);
    ASSERT_TRUE(s.waitFor([&] { return s.cursorRow() == 5 && s.cursorCol() == 0; })) << s.dump();
    toColumn(s, 3);
    // The first Enter sets one corner and the second the other. Each is waited for in the header,
    // as row/column, before the cursor moves on.
    s.key(VTERM_KEY_ENTER);
    ASSERT_TRUE(s.waitForText(1, "00/03", 53)) << s.dump();
    s.key(VTERM_KEY_DOWN);
    toColumn(s, 7);
    s.key(VTERM_KEY_ENTER);
    ASSERT_TRUE(s.waitForText(2, "01/07", 53)) << s.dump();
}

TEST(Clipboard, AMarkedBlockGoesOutThroughOsc52AndNotWithNoClipboard) {
    for (bool off : {false, true}) {
        TempDir dir;
        TerminalSession s(off ? std::vector<std::string>{"--no-clipboard"} : std::vector<std::string>{}, dir.path());
        pictureInBlockScreen(s);
        EXPECT_EQ(s.written().find("\033]52"), std::string::npos);
        markByKeys(s);
        // Time for the sequence to arrive; without it the check that nothing was sent could pass
        // too early.
        s.settle();
        if (off) EXPECT_EQ(s.written().find("\033]52"), std::string::npos) << "--no-clipboard";
        else EXPECT_NE(s.written().find(osc52(abBox)), std::string::npos);
    }
}

TEST(Clipboard, ADraggedBlockGoesOutWhenTheButtonIsLetGo) {
    TempDir dir;
    TerminalSession s({"-u"}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.send(bracketed("╔═╗\r║x║"));
    ASSERT_TRUE(s.waitForText(6, "║x║", 0)) << s.dump();
    s.key(VTERM_KEY_FUNCTION(10), VTERM_MOD_ALT);
    ASSERT_TRUE(s.waitForText(1, "Blockanfang/-ende markieren")) << s.dump();
    s.mouse(Mouse::press, 5, 0);
    s.mouse(Mouse::drag, 6, 2);
    s.settle();
    // While the button is held the block is not final, so nothing may have gone out yet.
    EXPECT_EQ(s.written().find("\033]52"), std::string::npos);
    s.mouse(Mouse::release, 6, 2);
    ASSERT_TRUE(s.waitForText(2, "01/02", 53)) << s.dump();
    s.settle();
    EXPECT_NE(s.written().find(osc52(boxTop)), std::string::npos);
}

// A stand-in clipboard tool that keeps its arguments and what it read.
std::string standIn(const TempDir& dir, const std::string& name) {
    mkdir(dir.file("bin").c_str(), 0755);
    // The tool finds its directory from $0 and writes args and got one level above bin. dirname
    // and cat are called by full path because PATH will hold nothing but bin. Called without
    // arguments, echo still writes a line feed, which is what the wl-copy case expects.
    const std::string path = dir.write("bin/" + name, "#!/bin/sh\nd=$(/usr/bin/dirname \"$0\")\n"
                                                       "echo \"$@\" > \"$d/../args\"\n/bin/cat > \"$d/../got\"\n");
    chmod(path.c_str(), 0755);
    return dir.file("bin");
}

TEST(Clipboard, GoesToTheDesktopsToolWhereOneIsOnPathAndWithoutOneNothingChanges) {
    struct Case {
        const char* name;
        std::string tool;  // empty: none on PATH
        std::vector<std::pair<std::string, std::string>> environment;
        // Empty also means that the tool must not be started at all.
        std::string args;  // what the tool was called with
    };
    const Case cases[] = {
        {"xclip", "xclip", {{"DISPLAY", ":5"}, {"WAYLAND_DISPLAY", ""}}, "-selection clipboard\n"},
        {"xsel", "xsel", {{"DISPLAY", ":5"}, {"WAYLAND_DISPLAY", ""}}, "--clipboard --input\n"},
        {"wl-copy", "wl-copy", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-5"}}, "\n"},
        {"xclip without a desktop", "xclip", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, ""},
        {"none", "", {{"DISPLAY", ":5"}, {"WAYLAND_DISPLAY", "wayland-5"}}, ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        SessionOptions options;
        options.environment = c.environment;
        mkdir(dir.file("bin").c_str(), 0755);
        options.environment.emplace_back("PATH", c.tool.empty() ? dir.file("bin") : standIn(dir, c.tool));
        TerminalSession s({}, dir.path(), options);
        pictureInBlockScreen(s);
        markByKeys(s);
        if (c.args.empty()) {
            // That a tool is not started can only be seen by giving it time to run.
            pause(300);
            EXPECT_EQ(dir.read("got"), "") << c.name;
        } else {
            EXPECT_TRUE(s.waitFor([&] { return dir.read("got") == "ab\n╔═╗\n"; })) << c.name << ": " << dir.read("got");
            EXPECT_EQ(dir.read("args"), c.args) << c.name;
        }
        // The terminal gets the sequence in every case, with or without a tool.
        EXPECT_NE(s.written().find(osc52(abBox)), std::string::npos) << c.name;
        // From column 7 to 6: the editor still takes keys after the copy.
        s.key(VTERM_KEY_LEFT);
        EXPECT_TRUE(s.waitFor([&] { return s.cursorCol() == 6; })) << c.name << s.dump();
    }
}

// A program run to its end without a shell, TMUX unset so that tmux starts
// a server of its own; what it wrote on standard output.
std::string run(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("TMUX");
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        // execvp wants writable char pointers, and those in argv point into these copies, which
        // must stay alive and unchanged until the call.
        std::vector<std::string> copies(args);
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only if the program could not be started. _exit skips the exit handlers and
        // buffered output that the child inherited from the test.
        _exit(127);
    }
    // As long as the parent held a write end itself, the read below would never see the end of the
    // output.
    close(out[1]);
    std::string text;
    char buffer[4096];
    // Read to the end before waiting: a child with more output than the pipe holds would otherwise
    // block and never exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    waitpid(pid, nullptr, 0);
    return text;
}

// A tmux server of its own, with set-clipboard on, running kritzl.
class Tmux {
public:
    // The process number in the socket name keeps test programs running at the same time on
    // separate servers.
    explicit Tmux(const TempDir& dir) : socket("kritzl-paste-" + std::to_string(getpid())) {
        // /dev/null as the configuration keeps the user's own tmux settings out.
        tmux({"-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25", "-c", dir.path(), KRITZL_BINARY});
        // With "on", tmux takes OSC 52 from a program inside it into its own paste buffer.
        tmux({"set", "-s", "set-clipboard", "on"});
    }
    ~Tmux() { tmux({"kill-server"}); }
    std::string tmux(std::vector<std::string> args) {
        args.insert(args.begin(), {"tmux", "-L", socket});
        return run(args);
    }
    bool waitFor(const std::function<bool()>& condition) {
        // Up to 300 tries with 10 ms between them, so about three seconds plus the time the
        // condition itself takes.
        for (int i = 0; i < 300; ++i, pause(10))
            if (condition()) return true;
        return false;
    }
    bool shows(const std::string& text) {
        return waitFor([&] { return tmux({"capture-pane", "-p"}).find(text) != std::string::npos; });
    }
    bool holds(const std::string& text) {
        // Without a name, show-buffer gives the newest buffer; it must match exactly, line feeds
        // included.
        return waitFor([&] { return tmux({"show-buffer"}) == text; });
    }

private:
    std::string socket;
};

TEST(Clipboard, ReachesARealTmuxsBufferWhenTheBlockIsMarkedByKeysAndByADrag) {
    TempDir dir;
    Tmux t(dir);
    ASSERT_TRUE(t.shows("An/Aus F10")) << t.tmux({"capture-pane", "-p"});
    t.tmux({"send-keys", "Right", "Right", "Right"});
    dir.write("picture", "ab   \r╔═╗");
    t.tmux({"load-buffer", dir.file("picture")});
    // With -p tmux adds the brackets only if the program has asked for them, and -d removes the
    // buffer, so what is found later can't be this picture.
    t.tmux({"paste-buffer", "-p", "-d"});
    ASSERT_TRUE(t.shows("   ╔═╗")) << t.tmux({"capture-pane", "-p"});
    t.tmux({"send-keys", "M-F10"});
    ASSERT_TRUE(t.shows("Blockanfang/-ende markieren")) << t.tmux({"capture-pane", "-p"});
    // The same block as in markByKeys: rows 0 and 1, columns 3 to 7.
    t.tmux({"send-keys", "Up", "Home", "Right", "Right", "Right", "Enter", "Down", "Right", "Right", "Right", "Right", "Enter"});
    EXPECT_TRUE(t.holds("ab\n╔═╗\n")) << t.tmux({"show-buffer"});
    // Otherwise the check after the drag could still find the copy made by the keys.
    t.tmux({"delete-buffer"});
    // Press on ╔ (screen row 6, column 3), drag to the ═ and let go there.
    t.tmux({"send-keys", "-l", "\033[<0;4;7M\033[<32;5;7M\033[<0;5;7m"});
    EXPECT_TRUE(t.holds("╔═\n")) << t.tmux({"show-buffer"});
}

}  // namespace
}  // namespace kritzl::e2e
