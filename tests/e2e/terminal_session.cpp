// The pseudo-terminal harness: forkpty, libvterm, and waits with timeouts.
#include "terminal_session.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace kritzl::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Quiet time that ends a screen update the program was still sending.
constexpr int settleMs = 50;

long elapsedMs(Clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

// Encodes one code point by its size. U+2554 (╔) takes the third branch: 0x2554 >> 12 gives E2,
// the middle six bits 95, the low six 94.
void appendUtf8(std::string& out, std::uint32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Takes the colour by value because the conversion overwrites it: a palette index becomes RGB
// here, and the caller's cell keeps its own form. The sum runs from 0 to 765.
int lightness(const VTermScreen* screen, VTermColor colour) {
    vterm_screen_convert_color_to_rgb(screen, &colour);
    return colour.rgb.red + colour.rgb.green + colour.rgb.blue;
}

}  // namespace

// Clears first and sets afterwards, so the language settings of whoever runs the tests don't reach
// the program, while a name listed in the environment still counts. It changes the calling process
// itself.
void setChildEnvironment(const Environment& environment) {
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "KRITZL_LANGUAGE"})
        unsetenv(name);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
}

namespace {

// Runs in the forked child and never returns. Failures leave through _exit, which skips the exit
// handlers and stdio buffers copied from the test process; 126 means the directory could not be
// entered, 127 that the program could not be started.
[[noreturn]] void runChild(const std::vector<std::string>& args, const std::string& workDir,
                           const SessionOptions& options) {
    if (chdir(workDir.c_str()) != 0) _exit(126);
    for (const char* name : {"LINES", "COLUMNS", "TMUX", "STY"}) unsetenv(name);
    setChildEnvironment(options.environment);
    // Comes after the environment is applied, so options.term decides even if the environment also
    // names TERM.
    if (options.term.empty())
        unsetenv("TERM");
    else
        setenv("TERM", options.term.c_str(), 1);
    std::vector<char*> argv;
    std::string program = options.program.empty() ? KRITZL_BINARY : options.program;
    argv.push_back(program.data());
    // execv wants writable char pointers. The copies are complete before their addresses are
    // taken, and they live until execv replaces the process.
    std::vector<std::string> copies(args);
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

}  // namespace

// The emulator is ready before the child exists, so the first output already finds its callbacks.
// These hold this object's address, so the session must stay where it was built.
TerminalSession::TerminalSession(const std::vector<std::string>& args, const std::string& workDir,
                                 SessionOptions options)
    : rows(options.rows), cols(options.cols) {
    vt = vterm_new(rows, cols);
    vterm_set_utf8(vt, 1);
    vterm_output_set_callback(vt, output, this);
    screen = vterm_obtain_screen(vt);
    // Gives the emulator a second buffer, so that leaving the alternate screen brings back what
    // stood on the main one.
    vterm_screen_enable_altscreen(screen, 1);
    callbacks.movecursor = moveCursor;
    callbacks.settermprop = setTermProp;
    vterm_screen_set_callbacks(screen, &callbacks, this);
    vterm_screen_reset(screen, 1);
    if (options.lightTheme) {
        VTermColor dark, white;
        vterm_color_rgb(&dark, 0x20, 0x20, 0x20);
        vterm_color_rgb(&white, 0xFF, 0xFF, 0xFF);
        vterm_state_set_default_colors(vterm_obtain_state(vt), &dark, &white);
    }

    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    if (options.controllingTerminal) {
        childPid = forkpty(&master, nullptr, nullptr, &size);
    } else {
        int slave = -1;
        if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
        childPid = fork();
        if (childPid == 0) {
            setsid();  // a session with no controlling terminal: no hangup reaches it
            // The slave was opened before setsid, and dup2 opens nothing anew, so the new session
            // doesn't acquire it as its controlling terminal.
            for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
            close(slave);
            close(master);
        } else {
            // A copy left open in the test process would keep the terminal held, and reading the
            // master would never report the hang-up after the program's end.
            close(slave);
        }
    }
    if (childPid < 0) throw std::runtime_error("fork failed");
    if (childPid == 0) runChild(args, workDir, options);
    // The descriptor becomes readable when the process ends, so pump can wait for output and for
    // the end in a single poll.
    exitFd = static_cast<int>(syscall(SYS_pidfd_open, childPid, 0));  // glibc 2.36 declares no C++ wrapper
    if (exitFd < 0) throw std::runtime_error("pidfd_open failed");
}

TerminalSession::~TerminalSession() {
    // SIGKILL also ends a stopped program, and the blocking reap leaves no zombie behind.
    if (childPid > 0) {
        kill(childPid, SIGKILL);
        reap(true);
    }
    if (master >= 0) close(master);
    close(exitFd);
    vterm_free(vt);
}

// Whatever the emulator has to say, key sequences from key() as well as replies to the program's
// queries, goes to the program as terminal input.
void TerminalSession::output(const char* bytes, std::size_t len, void* user) {
    auto* self = static_cast<TerminalSession*>(user);
    self->send(std::string_view(bytes, len));
}

int TerminalSession::moveCursor(VTermPos pos, VTermPos, int visible, void* user) {
    auto* self = static_cast<TerminalSession*>(user);
    self->cursor = pos;
    self->cursorShown = visible != 0;
    return 1;
}

int TerminalSession::setTermProp(VTermProp prop, VTermValue* val, void* user) {
    auto* self = static_cast<TerminalSession*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorShown = val->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) self->altScreenOn = val->boolean != 0;
    return 1;
}

// Repeats after partial writes and interruptions. Any other error drops the rest without a report,
// and after closeTerminal nothing is sent.
void TerminalSession::send(std::string_view bytes) {
    while (!bytes.empty() && master >= 0) {
        ssize_t n = ::write(master, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void TerminalSession::type(std::string_view utf8) {
    send(utf8);
}

// Leaves the encoding to the emulator, which follows the key modes the program has switched on;
// the bytes come back through output().
void TerminalSession::key(int k, int mod) {
    vterm_keyboard_key(vt, static_cast<VTermKey>(k), static_cast<VTermModifier>(mod));
}

void TerminalSession::escape() {
    send("\033");
}

// Builds an SGR mouse report, which counts from 1 and names the column first: a press at row 4,
// column 9 is ESC[<0;10;5M, its release the same with a final m. The button table is indexed by
// Mouse, so its order must match the enum.
void TerminalSession::mouse(Mouse what, int row, int col) {
    static constexpr int buttons[] = {0, 32, 0, 64, 65};  // left, left held and moved, the wheel
    const std::string report = "\033[<" + std::to_string(buttons[int(what)]) + ";" + std::to_string(col + 1) + ";" +
                               std::to_string(row + 1) + (what == Mouse::release ? "m" : "M");
    send(report);
}

void TerminalSession::click(int row, int col) {
    mouse(Mouse::press, row, col);
    mouse(Mouse::release, row, col);
}

// Sleeps until the program writes or ends, or waitMs has passed, and reads
// one piece of what it wrote. Once the terminal has hung up (no one holds it
// any more: read gives EIO, and poll reports the hang-up at once for ever
// after) it is left out, and only the program's end is waited for.
void TerminalSession::pump(int waitMs) {
    pollfd fds[2];
    nfds_t count = 0;
    const bool terminalOpen = master >= 0 && !hungUp;
    if (terminalOpen) fds[count++] = {master, POLLIN, 0};
    if (childPid > 0) fds[count++] = {exitFd, POLLIN, 0};
    if (poll(fds, count, waitMs) <= 0) return;
    // The process is always the last entry when it is polled, whether or not the terminal stands
    // before it. Reaping sets childPid to -1 but loses no output: the terminal stays readable
    // until hungUp is set.
    if (childPid > 0 && fds[count - 1].revents != 0) reap(false);
    if (terminalOpen && fds[0].revents != 0) readOutput();
}

void TerminalSession::readOutput() {
    char buffer[4096];
    // May block, so it is called only after poll has reported something. An interrupted read is
    // simply left to the next pump.
    ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n > 0)
        feedEmulator(buffer, static_cast<std::size_t>(n));
    else if (n == 0 || (errno != EINTR && errno != EAGAIN))
        hungUp = true;
}

void TerminalSession::feedEmulator(const char* bytes, std::size_t len) {
    // The count lets settle see whether a pump read anything; the raw bytes are kept because the
    // screen no longer shows which escape sequences were written.
    received += len;
    writtenBytes.append(bytes, len);
    vterm_input_write(vt, bytes, len);
}

void TerminalSession::reap(bool block) {
    if (childPid <= 0) return;
    int st = 0;
    if (waitpid(childPid, &st, block ? 0 : WNOHANG) != childPid) return;
    // Ends by signal are numbered as a shell does: SIGTERM, 15, gives 143. A mere stop isn't
    // reported by this waitpid, so a stopped program still counts as running.
    status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    childPid = -1;
}

bool TerminalSession::over() const {
    // The end of the process alone is not enough, since its last output may still wait in the
    // terminal.
    return childPid <= 0 && (master < 0 || hungUp);
}

// The condition is tested before the limits, so it is tried at least once and again after the last
// pump. It held when it was seen; the settling afterwards may still change the screen.
bool TerminalSession::waitFor(const std::function<bool()>& condition, int timeoutMs) {
    auto start = Clock::now();
    for (;;) {
        if (condition()) {
            settle(settleMs);  // the rest of the same screen update
            return true;
        }
        if (over() || elapsedMs(start) > timeoutMs) return false;  // nothing more can come
        // The short wait also has conditions checked again that no output announces, such as a
        // file's contents or a stopped process.
        pump(20);
    }
}

bool TerminalSession::waitForText(int r, std::string_view wanted, int col, int timeoutMs) {
    return waitFor(
        [&] {
            std::string line = row(r);
            if (col < 0) return line.find(wanted) != std::string::npos;
            // Compares from a cell, not from an offset in the row's string, where a frame
            // character takes three bytes.
            return text(r, col, cols - 1).starts_with(wanted);
        },
        timeoutMs);
}

// Each piece read starts the quiet time anew; timeoutMs bounds it for a program that never pauses.
void TerminalSession::settle(int quietMs, int timeoutMs) {
    auto start = Clock::now();
    while (!over() && elapsedMs(start) < timeoutMs) {
        const std::size_t before = received;
        pump(quietMs);
        if (received == before) return;  // quiet, hung up, or just ended
    }
}

bool TerminalSession::waitForExit(int timeoutMs) {
    auto start = Clock::now();
    while (childPid > 0) {
        const long left = timeoutMs - elapsedMs(start);
        if (left < 0) return false;
        pump(static_cast<int>(left));
    }
    settle(0);  // what it wrote last, up to the close
    return true;
}

void TerminalSession::signal(int sig) {
    // After reaping, childPid is -1, and kill(-1, ...) would signal every process the user may
    // signal.
    if (childPid > 0) kill(childPid, sig);
}

// The state letter follows the program's name in parentheses, which may hold blanks.
bool TerminalSession::stopped() const {
    std::ifstream stat("/proc/" + std::to_string(childPid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The last parenthesis is sought because the name may contain some itself. In "1234 (kritzl) T
    // 1" the comparison starts at ") T". Without a process the line stays empty and the answer is
    // false.
    const std::size_t end = line.rfind(')');
    return end != std::string::npos && line.compare(end, 3, ") T") == 0;
}

long TerminalSession::contextSwitches() const {
    std::ifstream status("/proc/" + std::to_string(childPid) + "/status");
    long total = 0;
    // Matches both the voluntary and the nonvoluntary count and adds them.
    for (std::string line; std::getline(status, line);)
        if (line.find("ctxt_switches:") != std::string::npos) total += std::atol(line.c_str() + line.find(':') + 1);
    return total;
}

void TerminalSession::closeTerminal() {
    if (master >= 0) close(master);
    // The -1 turns send into a no-op, leaves pump only the process to wait for, and keeps the
    // destructor from closing the descriptor twice.
    master = -1;
}

void TerminalSession::resize(int newRows, int newCols) {
    rows = newRows;
    cols = newCols;
    // The emulator changes size first, so that the redraw the program makes on the size change
    // lands on a screen of the new size.
    vterm_set_size(vt, rows, cols);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ioctl(master, TIOCSWINSZ, &size);
}

VTermScreenCell TerminalSession::cell(int r, int c) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen, VTermPos{r, c}, &cell);
    return cell;
}

// toCol is included and clipped at the right margin. Cells never written hold 0 and read as
// blanks, so columns stay aligned.
std::string TerminalSession::text(int r, int fromCol, int toCol) const {
    std::string out;
    for (int c = fromCol; c <= toCol && c < cols; ++c) {
        VTermScreenCell cl = cell(r, c);
        appendUtf8(out, cl.chars[0] == 0 ? U' ' : cl.chars[0]);
    }
    return out;
}

int TerminalSession::columnOf(int r, std::string_view utf8) const {
    const std::string shown = row(r);
    const std::size_t at = shown.find(utf8);
    if (at == std::string::npos) return -1;
    int col = 0;  // the cells before it: every byte but the continuation bytes
    // In "╔═a" the letter is at byte 6 but in column 2.
    for (std::size_t i = 0; i < at; ++i) col += (static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80 ? 1 : 0;
    return col;
}

std::string TerminalSession::row(int r) const {
    return text(r, 0, cols - 1);
}

bool TerminalSession::reverseFlag(int r, int c) const {
    return cell(r, c).attrs.reverse != 0;
}

bool TerminalSession::inverse(int r, int c) const {
    VTermScreenCell cl = cell(r, c);
    bool lightBackground = lightness(screen, cl.bg) > lightness(screen, cl.fg);
    // Tells whether the eye sees a light background: the reverse attribute swaps the colours, so
    // white under dark text with reverse set counts as dark.
    return lightBackground != (cl.attrs.reverse != 0);
}

std::string TerminalSession::dump() const {
    // The leading newline sets the picture off from the message before it, and the bars make
    // trailing blanks visible. Colours and cursor are not included.
    std::string out = "\n";
    for (int r = 0; r < rows; ++r) out += row(r) + "|\n";
    return out;
}

constexpr int menuRow = 1;

bool startsEditor(TerminalSession& s) {
    return s.waitForText(menuRow, "An/Aus F10", 1);
}

bool showsFileMenu(TerminalSession& s) {
    return s.waitForText(menuRow, "Sichern auf Datei:", 1);
}

// Waits for each step to show before sending the next. True means only that the name prompt has
// gone, not that a file was written.
bool saveAs(TerminalSession& s, const std::string& name) {
    s.key(VTERM_KEY_FUNCTION(10));
    if (!s.waitForText(5, "╔═════════════╗", 65)) return false;
    s.type(name);
    if (!s.waitForText(10, " Dateiname: " + name, 49)) return false;
    s.key(VTERM_KEY_ENTER);
    return s.waitFor([&] { return s.text(10, 49, 60) != " Dateiname: "; });
}

// Each entry only sets the end in motion; the caller still has to wait for the exit.
const std::vector<WayOut>& waysOut() {
    static const std::vector<WayOut> ways = {
        {"Ende", [](TerminalSession& s) { s.escape(); if (showsFileMenu(s)) s.escape(); }},
        {"SIGTERM", [](TerminalSession& s) { s.signal(SIGTERM); }},
        {"SIGHUP", [](TerminalSession& s) { s.signal(SIGHUP); }},
        {"SIGINT", [](TerminalSession& s) { s.signal(SIGINT); }},
        {"SIGQUIT", [](TerminalSession& s) { s.signal(SIGQUIT); }},
        {"crash", [](TerminalSession& s) { s.signal(SIGSEGV); }},
    };
    return ways;
}

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace kritzl::e2e
