// kritzl in a pseudo-terminal, its screen kept by libvterm and read cell by
// cell, for end-to-end tests.
//
//   TempDir dir;                                     // an empty working directory
//   TerminalSession s({"missing.txt"}, dir.path());  // kritzl missing.txt, 80 x 25, xterm
//   ASSERT_TRUE(s.waitForText(1, "An/Aus F10")) << s.dump();
//   s.type("Hallo");                                 // UTF-8 as a terminal sends typing
//   s.key(VTERM_KEY_DOWN);                           // keys as xterm sends them
//   s.key(VTERM_KEY_FUNCTION(10), VTERM_MOD_CTRL);   // Ctrl+F10
//   s.send("\033[1;5H");                             // raw bytes
//   s.mouse(Mouse::press, 12, 30);                   // SGR reports, 0-based row and column
//   s.click(1, s.columnOf(1, "Hilfe  F1"));          // press and release where a label is shown
//   s.escape();                                      // ESC alone; wait for what it does
//   ASSERT_TRUE(showsFileMenu(s)) << s.dump();        // before the next key
//   ASSERT_TRUE(s.waitFor([&] { return s.row(5).starts_with("Hallo"); })) << s.dump();
//   EXPECT_TRUE(s.inverse(5, 26));                   // shown black on grey (or reversed)
//   EXPECT_TRUE(s.waitForExit());  EXPECT_EQ(s.exitCode(), 0);
//
// Every wait pumps the program's output into the emulator and gives up after
// a timeout, or as soon as the program has ended and let go of the terminal
// (false); a wait that succeeds then reads on until the program has been
// quiet for 50 ms, so the rest of the screen is there too. dump() is the
// screen as text for failure messages.
#pragma once
#include <vterm.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "temp_dir.h"

namespace kritzl::e2e {

using test::TempDir;

// The mouse reports a terminal sends with SGR mouse tracking on.
enum class Mouse { press, drag, release, wheelUp, wheelDown };

// Variables for the program: name and value.
using Environment = std::vector<std::pair<std::string, std::string>>;

struct SessionOptions {
    int rows = 25, cols = 80;
    std::string term = "xterm-256color";  // empty: TERM unset
    bool lightTheme = false;  // the emulator's default colours dark on white
    std::string program = {}; // the kritzl binary to run; empty: the one built here
    bool controllingTerminal = true;  // false: the program runs in a session of its own without one
    // Variables set for the program, after LINES, COLUMNS, TMUX, STY and
    // every locale and language setting are unset: the program speaks
    // German unless one here says otherwise.
    Environment environment = {};
};

// Takes away the locale and language settings the tests inherited, then
// sets `environment`'s variables; for a child before it starts kritzl.
void setChildEnvironment(const Environment& environment);

class TerminalSession {
public:
    TerminalSession(const std::vector<std::string>& args, const std::string& workDir,
                    SessionOptions options = {});
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    void send(std::string_view bytes);
    void type(std::string_view utf8);
    // A VTermKey (VTERM_KEY_FUNCTION(n) included) with VTERM_MOD_* bits.
    void key(int key, int mod = VTERM_MOD_NONE);
    // ESC alone. The program takes it alone only once its ESC delay (25 ms)
    // has passed with nothing after it; a key sent before then joins it as
    // Alt+key. So wait for what the ESC does on the screen before sending more.
    void escape();
    // One mouse report at a screen cell (0-based).
    void mouse(Mouse what, int row, int col);
    void click(int row, int col);

    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000);
    // Waits until screen row `row` holds text starting at column `col`
    // (anywhere in the row when col is -1).
    bool waitForText(int row, std::string_view text, int col = -1, int timeoutMs = 3000);
    // Pumps until the program has written nothing for quietMs.
    void settle(int quietMs = 200, int timeoutMs = 3000);
    bool waitForExit(int timeoutMs = 3000);
    int exitCode() const { return status; }   // the exit status, or 128 + signal
    bool running() const { return childPid > 0; }
    // Stopped by a signal and not yet continued.
    bool stopped() const;
    void signal(int sig);
    void resize(int rows, int cols);
    // Closes the master side: the terminal goes away under the program.
    void closeTerminal();

    std::string row(int r) const;  // the whole row as UTF-8, blanks included
    std::string text(int r, int fromCol, int toCol) const;
    // The column where row `r` shows `utf8`; -1 when it does not.
    int columnOf(int r, std::string_view utf8) const;
    bool inverse(int r, int c) const;
    bool reverseFlag(int r, int c) const;
    bool cursorVisible() const { return cursorShown; }
    int cursorRow() const { return cursor.row; }
    int cursorCol() const { return cursor.col; }
    bool altScreen() const { return altScreenOn; }
    std::string dump() const;
    VTermScreenCell cell(int r, int c) const;
    VTerm* emulator() const { return vt; }
    // Every byte the program has written to the terminal so far.
    std::size_t bytesReceived() const { return received; }
    // Those bytes themselves, for what the emulator keeps to itself (modes).
    const std::string& written() const { return writtenBytes; }
    // How often the program has been switched out so far; every wakeup of
    // a sleeping process is one.
    long contextSwitches() const;

private:
    void pump(int waitMs);
    void readOutput();
    void reap(bool block);
    // The program has ended and its terminal has gone: nothing more can come.
    bool over() const;
    void feedEmulator(const char* bytes, std::size_t len);
    static void output(const char* bytes, std::size_t len, void* user);
    static int moveCursor(VTermPos pos, VTermPos old, int visible, void* user);
    static int setTermProp(VTermProp prop, VTermValue* val, void* user);

    int master = -1;
    bool hungUp = false;  // the program's side of the terminal is closed
    int childPid = -1;
    int exitFd = -1;      // readable once the program has ended
    int status = -1;
    int rows, cols;
    VTerm* vt = nullptr;
    VTermScreen* screen = nullptr;
    VTermScreenCallbacks callbacks{};
    VTermPos cursor{0, 0};
    bool cursorShown = true;
    bool altScreenOn = false;
    std::size_t received = 0;
    std::string writtenBytes;
};

// A way a run ends that must give the terminal back: "Ende" from the file
// menu, each termination signal, a crash.
struct WayOut {
    const char* name;
    std::function<void(TerminalSession&)> take;
};
const std::vector<WayOut>& waysOut();

// Steps through kritzl's own screens that several tests take.
bool startsEditor(TerminalSession& s);
bool showsFileMenu(TerminalSession& s);
// F10 in the file menu, the name typed into the prompt, Enter; true once the
// name field has given way to what the save shows next.
bool saveAs(TerminalSession& s, const std::string& name);

// Lets ms milliseconds pass, for what the program does unprompted.
void pause(int ms);

}  // namespace kritzl::e2e
