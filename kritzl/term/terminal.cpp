// The terminal display through ncursesw: changed cells go out as Unicode
// glyphs in two fixed colours (or normal and reverse video), and every path
// out of the program gives the terminal back as it was.
#include "terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "clipboard.h"
#include "cp437.h"
#include "language.h"
#include "terminalkind.h"

namespace kritzl {

namespace {

// ncurses waits this long for the rest of a key after ESC, and for each
// later byte of it, so a sequence split by a slow link still decodes.
constexpr int escDelayMs = 25;
// That is the only wait: a lone ESC must take effect within 30 ms.
static_assert(escDelayMs + KeyDecoder::escFollowMs <= 30);
// Normal cells are the default pair, which a refresh neither leaves nor
// returns to, so a key that changes normal cells sends no colour at all.
constexpr short normalPair = 0, inversePair = 1;
constexpr int privateCtrlHome = 0x7000, privateCtrlEnd = 0x7001;
// The notice, wrapped at the window's width between its words; the size it
// asks for counts as one word, so that it is never torn apart.
constexpr const char* tooSmallNotice = N_("Das Fenster ist zu klein: kritzl braucht mindestens %s Zeichen.");
constexpr const char* neededSize = "80 x 24";

std::vector<std::string> tooSmallWords() {
    std::vector<std::string> words;
    std::istringstream notice(tr(tooSmallNotice));
    for (std::string word; notice >> word;) {
        if (const std::size_t at = word.find("%s"); at != std::string::npos) word.replace(at, 2, neededSize);
        words.push_back(word);
    }
    return words;
}

struct Sequence {
    const char* bytes;
    int code;
};

// What xterm, tmux, screen and the Linux console send for our keys, in the
// normal and the application cursor mode; registered where terminfo lacks
// them or gives them another meaning (linux binds ESC [ Z to a key of its own).
const Sequence keySequences[] = {
    {"\033[A", KEY_UP},        {"\033OA", KEY_UP},        {"\033[B", KEY_DOWN},
    {"\033OB", KEY_DOWN},      {"\033[C", KEY_RIGHT},     {"\033OC", KEY_RIGHT},
    {"\033[D", KEY_LEFT},      {"\033OD", KEY_LEFT},      {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME},      {"\033[1~", KEY_HOME},     {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END},       {"\033OF", KEY_END},       {"\033[4~", KEY_END},
    {"\033[8~", KEY_END},      {"\033[2~", KEY_IC},       {"\033[3~", KEY_DC},
    {"\033[5~", KEY_PPAGE},    {"\033[6~", KEY_NPAGE},    {"\033[Z", KEY_BTAB},
    {"\033OP", KEY_F(1)},      {"\033OQ", KEY_F(2)},      {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},      {"\033[11~", KEY_F(1)},    {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},    {"\033[14~", KEY_F(4)},    {"\033[15~", KEY_F(5)},
    {"\033[17~", KEY_F(6)},    {"\033[18~", KEY_F(7)},    {"\033[19~", KEY_F(8)},
    {"\033[20~", KEY_F(9)},    {"\033[21~", KEY_F(10)},   {"\033[[A", KEY_F(1)},
    {"\033[[B", KEY_F(2)},     {"\033[[C", KEY_F(3)},     {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},     {"\033[21;5~", KEY_F(34)}, {"\033[21;3~", KEY_F(58)},
    {"\033[1;3Q", KEY_F(50)},  {"\033[19;3~", KEY_F(56)},
};

// Signal handling: termination signals, suspending, continuing and resizing
// only set a flag and wake the key wait through a pipe; crash signals put
// the terminal back with async-signal-safe calls and then die as they would have.
volatile std::sig_atomic_t endSignal = 0;
volatile std::sig_atomic_t suspendAsked = 0;
volatile std::sig_atomic_t continued = 0;
int wakePipe[2] = {-1, -1};
struct sigaction cursesResize {};  // ncurses' own SIGWINCH handler, which we chain to
termios savedTermios;
bool termiosSaved = false;
// Reset attributes, show the cursor, leave the alternate screen, give the
// private modes back. A fixed buffer whose length grows only once the bytes are in it,
// since the crash handler may read it while the display is still being set up.
char restoreBytes[512];
volatile std::sig_atomic_t restoreLength = 0;

void addRestoreBytes(const char* bytes) {
    const std::size_t size = std::strlen(bytes);
    if (restoreLength + size > sizeof restoreBytes) return;
    std::memcpy(restoreBytes + restoreLength, bytes, size);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    restoreLength = static_cast<std::sig_atomic_t>(restoreLength + size);
}

void wakeUp() {
    int saved = errno;
    char byte = 0;
    ssize_t ignored = write(wakePipe[1], &byte, 1);
    (void)ignored;
    errno = saved;
}

void onEndSignal(int sig) {
    endSignal = sig;
    wakeUp();
}

void onSuspend(int) {
    suspendAsked = 1;
    wakeUp();
}

void onContinue(int) {
    continued = 1;
    wakeUp();
}

void onResize(int sig) {
    if (cursesResize.sa_handler != SIG_DFL && cursesResize.sa_handler != SIG_IGN &&
        !(cursesResize.sa_flags & SA_SIGINFO))
        cursesResize.sa_handler(sig);
    wakeUp();
}

// What the terminal is asked for while the editor runs.
struct TerminalTraits {
    bool mouse;  // mouse reports wanted, from a terminal whose entry names a mouse key
    bool xterm;  // xterm's private modes, which it can save and restore
    bool always = true;  // modes that a terminal without them ignores
};

// The private modes switched on at start, in this order, and given back in
// the reverse order on every way out: switched off, or the terminal's own
// setting restored where the terminal saves it.
struct PrivateMode {
    int number;
    bool TerminalTraits::*when;
    bool restoresSaved;
};

const PrivateMode privateModes[] = {
    // Button-event tracking (1002: moves only while a button is held, so an
    // idle program is never woken) with SGR coordinates (1006). ncurses' own
    // mouse support is left off: it would ask for X10 reports (1000) where
    // the entry describes those, and knows no drags.
    {1002, &TerminalTraits::mouse, false},
    {1006, &TerminalTraits::mouse, false},
    // Alt+key as ESC and the key: a stock xterm sends an 8-bit character.
    {1036, &TerminalTraits::xterm, true},
    // Bracketed paste: pasted text arrives between ESC [ 200 ~ and ESC [ 201 ~.
    {2004, &TerminalTraits::always, false},
};

struct ModeBytes {
    std::string on, off;
};

ModeBytes modeBytes(const TerminalTraits& traits) {
    ModeBytes bytes;
    for (const PrivateMode& m : privateModes) {
        if (!(traits.*m.when)) continue;
        const std::string mode = "\033[?" + std::to_string(m.number);
        bytes.on += m.restoresSaved ? mode + "s" + mode + "h" : mode + "h";
        bytes.off.insert(0, mode + (m.restoresSaved ? "r" : "l"));
    }
    return bytes;
}

void writeAll(const char* bytes, std::size_t size) {
    while (size > 0) {
        ssize_t written = write(STDOUT_FILENO, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void restoreFromSignal() {
    writeAll(restoreBytes, static_cast<std::size_t>(restoreLength));
    if (termiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
}

constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int endSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
void (*crashRescue)() = nullptr;  // the async-signal-safe beforeEnd, for a crash
// A stack overflow leaves the crash handler no room on the stack itself.
alignas(16) char crashStack[64 * 1024];

sigset_t handledSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : crashSignals) sigaddset(&set, sig);
    for (int sig : endSignals) sigaddset(&set, sig);
    return set;
}

// The handled signal's own default action, and death by it: raised while
// it is still blocked, then let through alone, so that every other handled
// signal stays held back until the program is gone.
[[noreturn]] void dieOf(int sig) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(sig, &standard, nullptr);
    raise(sig);
    sigset_t own;
    sigemptyset(&own);
    sigaddset(&own, sig);
    sigprocmask(SIG_UNBLOCK, &own, nullptr);
    _exit(128 + sig);
}

// Runs with every handled signal blocked, so that a second one, sent
// together or right behind, can neither end the program before the
// terminal is back and the work written nor run the rescue again; a fault
// inside the handler is delivered with its default action all the same.
// Then the crash's own death, with its status and core dump.
void onCrash(int sig) {
    restoreFromSignal();
    if (crashRescue != nullptr) crashRescue();
    dieOf(sig);
}

// All handled signals are blocked while the handler runs. No SA_NODEFER:
// the kernel delivers a fault that happens while its signal is blocked with
// the default action anyway. SA_RESETHAND puts the handler's own signal back
// at its default at entry, before the handler's first instruction.
void handleCrash(int sig) {
    struct sigaction action {};
    action.sa_handler = onCrash;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    action.sa_mask = handledSignals();
    sigaction(sig, &action, nullptr);
}

void useCrashStack() {
    stack_t stack {};
    stack.ss_sp = crashStack;
    stack.ss_size = sizeof crashStack;
    sigaltstack(&stack, nullptr);
}

// Calls the signal interrupts go on (the key wait is woken by the pipe).
void handle(int sig, void (*handler)(int), struct sigaction* old = nullptr) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, old);
}

void openWakePipe() {
    if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
}

void drainWakePipe() {
    char bytes[64];
    while (read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

// Before initscr, which then leaves suspending to us: its own stop would
// leave the private modes on.
void installSignalHandlers() {
    for (int sig : endSignals) handle(sig, onEndSignal);
    handle(SIGTSTP, onSuspend);
    handle(SIGCONT, onContinue);
    useCrashStack();
    for (int sig : crashSignals) handleCrash(sig);
}

// Once the terminal is given back, a signal has nothing to restore and no
// editor to end: each takes its default action again.
void removeSignalHandlers() {
    crashRescue = nullptr;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int sig : crashSignals) sigaction(sig, &standard, nullptr);
    for (int sig : endSignals) sigaction(sig, &standard, nullptr);
    for (int sig : {SIGTSTP, SIGCONT}) sigaction(sig, &standard, nullptr);
}

// Keys whole and unechoed, Enter as 13, Ctrl+C as a plain code, ESC alone
// after the short delay.
void setUpInput() {
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(escDelayMs);
}

// A terminfo string capability; nullptr when the entry lacks it.
const char* capabilityString(const char* name) {
    char* s = tigetstr(name);
    return s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

void collectRestoreBytes() {
    for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"})
        if (const char* s = capabilityString(cap)) addRestoreBytes(s);
}

void bindKeySequences() {
    for (const Sequence& s : keySequences)
        if (key_defined(s.bytes) != s.code) define_key(s.bytes, s.code);
}

// The code ncurses gives a key that terminfo names only as an extended
// capability, registering the xterm sequence when neither is known.
int extendedKeyCode(const char* capability, const char* xtermBytes, int privateCode) {
    int code = 0;
    if (const char* s = capabilityString(capability)) code = key_defined(s);
    if (code <= 0) code = key_defined(xtermBytes);
    if (code == 0 && define_key(xtermBytes, privateCode) == OK) code = privateCode;
    return code > 0 ? code : 0;
}

// ncurses gives KEY_MOUSE for the entry's mouse key: the start of an SGR
// report in xterm's entries, of an X10 one in tmux's and screen's.
KeyDecoder::MouseStart mouseStart(const char* mouseKeyBytes) {
    const bool sgr = mouseKeyBytes != nullptr && std::strcmp(mouseKeyBytes, "\033[<") == 0;
    return sgr ? KeyDecoder::MouseStart::sgr : KeyDecoder::MouseStart::x10;
}

void setUpColours() {
    if (!has_colors()) return;
    start_color();
    // Fixed palette entries where there are 256, so that a light theme does
    // not turn the normal attribute dark on light.
    short black = COLORS >= 256 ? 16 : COLOR_BLACK;
    short grey = COLORS >= 256 ? 248 : COLOR_WHITE;
    // Named explicitly rather than left to the terminal's default pair,
    // which ncurses then sets after every reset.
    assume_default_colors(grey, black);
    init_pair(inversePair, black, grey);
}

bool isInverse(std::uint8_t attr) {
    return (attr & 0x70) != 0;
}

// An attribute no cell has, so that every cell counts as changed and the
// next show draws them all.
void forgetShown(Grid& shown) {
    for (auto& row : shown) row.fill(Cell{0, 0xFF});
}

using Clock = std::chrono::steady_clock;

// Inside a paste the terminal is read this many bytes at a time instead of
// byte by byte through ncurses; what follows the paste in the last read goes
// back into ncurses' queue, which holds more than that.
constexpr std::size_t pasteChunk = 64;

struct PastedCharacter {
    TermEvent event;
    std::size_t length;  // its bytes; 0 while the rest of it is still to come
};

// The first character of bytes as get_wch would give it: a control byte that
// the terminal's entry names as a key is that key. A malformed byte is
// U+FFFD, where ncurses would stall on it.
PastedCharacter pastedCharacter(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x20 || lead == 0x7F) {
        const int code = key_defined(std::string(1, bytes[0]).c_str());
        return {code > 0 ? TermEvent{TermEvent::key, static_cast<std::uint32_t>(code)} : TermEvent{TermEvent::text, lead}, 1};
    }
    const std::size_t length = utf8SequenceLength(lead);
    if (length > bytes.size() && std::all_of(bytes.begin() + 1, bytes.end(), [](char b) { return (b & 0xC0) == 0x80; }))
        return {{}, 0};
    std::size_t end = 0;
    const char32_t ch = nextUtf8(bytes, end);
    return {TermEvent{TermEvent::text, ch == invalidUtf8 ? 0xFFFDu : static_cast<std::uint32_t>(ch)}, end};
}

}  // namespace

void useUtf8Locale() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

TerminalDisplay::TerminalDisplay(void (*beforeEnd)(), bool mouseWanted, bool clipboardWanted)
    : clipboard(clipboardWanted), beforeEnd(beforeEnd) {
    crashRescue = beforeEnd;
    openWakePipe();
    installSignalHandlers();
    termiosSaved = tcgetattr(STDIN_FILENO, &savedTermios) == 0;
    initscr();
    handle(SIGWINCH, onResize, &cursesResize);
    setUpInput();
    colours = has_colors();
    setUpColours();
    collectRestoreBytes();
    bindKeySequences();
    const char* mouseKeyBytes = capabilityString("kmous");
    // A terminal whose entry has no mouse key sends no reports.
    const ModeBytes modes = modeBytes({mouseWanted && mouseKeyBytes != nullptr, xtermCompatible(termname())});
    modesOn = modes.on;
    modesOff = modes.off;
    addRestoreBytes(modesOff.c_str());
    writeAll(modesOn.data(), modesOn.size());
    decoder = KeyDecoder(extendedKeyCode("kHOM5", "\033[1;5H", privateCtrlHome),
                         extendedKeyCode("kEND5", "\033[1;5F", privateCtrlEnd), mouseStart(mouseKeyBytes));
    forgetShown(shown);
    tooSmall = !largeEnough();
    if (tooSmall) showTooSmallNotice();
}

TerminalDisplay::~TerminalDisplay() {
    removeSignalHandlers();
    endwin();
    writeAll(modesOff.data(), modesOff.size());
    restoreLength = 0;
}

bool TerminalDisplay::hasColours() {
    return colours;
}

bool TerminalDisplay::largeEnough() const {
    return LINES >= fewestShownRows && COLS >= screenCols;
}

int TerminalDisplay::shownRows() {
    return std::min(LINES, screenRows);
}

void TerminalDisplay::drawCell(int row, int col, Cell cell) {
    wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), 0};
    bool inverse = isInverse(cell.attr);
    attr_t attrs = A_NORMAL;
    short pair = 0;
    if (colourDisplay())
        pair = inverse ? inversePair : normalPair;
    else if (inverse)
        attrs = A_REVERSE;
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvadd_wch(row, col, &cc);
}

void TerminalDisplay::drawAll() {
    for (int row = 0; row < shownRows(); ++row)
        for (int col = 0; col < screenCols; ++col)
            if (!(shown[row][col] == wanted[row][col])) {
                drawCell(row, col, wanted[row][col]);
                shown[row][col] = wanted[row][col];
            }
    placeCursor();
    refresh();
}

void TerminalDisplay::placeCursor() {
    bool visible = cursorRow >= 0 && cursorRow < shownRows() && cursorCol >= 0 && cursorCol < screenCols;
    curs_set(visible ? 1 : 0);
    if (visible) move(cursorRow, cursorCol);
}

void TerminalDisplay::show(const Grid& grid, int row, int col) {
    wanted = grid;
    cursorRow = row;
    cursorCol = col;
    if (!tooSmall) drawAll();
}

void TerminalDisplay::showTooSmallNotice() {
    erase();
    curs_set(0);
    int row = 0;
    std::string line;
    for (const std::string& word : tooSmallWords()) {
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > COLS) {
            mvaddnstr(row++, 0, line.c_str(), COLS);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    mvaddnstr(row, 0, line.c_str(), COLS);
    refresh();
}

// The terminal given back as at the end, a stop, and once continued the
// terminal taken again with every cell drawn anew.
void TerminalDisplay::suspend() {
    suspendAsked = 0;
    endwin();
    restoreFromSignal();
    // A stop that cannot be lost: the kernel drops a SIGTSTP in a process
    // group with no parent in its session, yet its sender asked for a stop.
    raise(SIGSTOP);
    continued = 0;
    writeAll(modesOn.data(), modesOn.size());
    redrawAll();
}

// Whatever the terminal shows now, after a stop or another program's output.
void TerminalDisplay::redrawAll() {
    clearok(curscr, TRUE);
    resized();
}

void TerminalDisplay::resized() {
    tooSmall = !largeEnough();
    if (tooSmall) {
        showTooSmallNotice();
        return;
    }
    erase();
    forgetShown(shown);
    drawAll();
    displayResized();
}

// Every handled signal is held back from here on: a crash signal now finds
// the end under way and cannot write the work a second time.
void TerminalDisplay::endProgram(int sig) {
    const sigset_t handled = handledSignals();
    sigprocmask(SIG_BLOCK, &handled, nullptr);
    endwin();
    restoreFromSignal();
    if (beforeEnd != nullptr) beforeEnd();
    dieOf(sig);
}

// One event that ncurses holds or the terminal has already sent; false
// when there is none yet. An ESC waits inside for the rest of its key.
bool TerminalDisplay::takeEvent(std::vector<Input>& inputs) {
    if (decoder.inPaste() && !ncursesHoldsBytes) return takePasted(inputs);
    cutCharacter.clear();
    timeout(0);
    wint_t ch = 0;
    int result = get_wch(&ch);
    if (result == ERR) {
        ncursesHoldsBytes = false;
        return false;
    }
    if (result == KEY_CODE_YES && ch == KEY_RESIZE) {
        resized();
    } else {
        lastEvent = Clock::now();
        decoder.feed(TermEvent{result == KEY_CODE_YES ? TermEvent::key : TermEvent::text,
                               static_cast<std::uint32_t>(ch)},
                     inputs);
    }
    return true;
}

namespace {

// Bytes read after a paste, back into ncurses' queue to be read in order.
// ncurses matches keys only in bytes it reads itself, so a key's bytes go
// back as its code, matched byte by byte as ncurses matches them
// (key_defined gives -1 while the bytes so far begin a longer key).
void handBack(std::string_view bytes) {
    std::vector<int> codes;
    while (!bytes.empty()) {
        std::size_t length = 0;
        int code = -1;
        while (code < 0 && length < bytes.size())
            code = key_defined(std::string(bytes.substr(0, ++length)).c_str());
        if (code <= 0) length = 1;
        codes.push_back(code > 0 ? code : static_cast<unsigned char>(bytes[0]));
        bytes.remove_prefix(length);
    }
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) ungetch(*code);
}

}  // namespace

// A paste's bytes as they came, a chunk at a time, while ncurses' queue is
// empty: the opening bracket's last byte was read fresh, and bytes handed
// back to ncurses are read through it until it has none left. Those after
// the paste's end go back in order, to be read as keys.
bool TerminalDisplay::takePasted(std::vector<Input>& inputs) {
    int waiting = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting <= 0) return false;
    char bytes[pasteChunk];
    const ssize_t got = read(STDIN_FILENO, bytes, std::min(sizeof bytes, static_cast<std::size_t>(waiting)));
    if (got <= 0) return false;
    lastEvent = Clock::now();
    std::string chunk = cutCharacter + std::string(bytes, static_cast<std::size_t>(got));
    cutCharacter.clear();
    std::size_t at = 0;
    while (at < chunk.size() && decoder.inPaste()) {
        const PastedCharacter next = pastedCharacter(std::string_view(chunk).substr(at));
        if (next.length == 0) {
            cutCharacter = chunk.substr(at);
            return true;
        }
        decoder.feed(next.event, inputs);
        at += next.length;
    }
    handBack(std::string_view(chunk).substr(at));
    ncursesHoldsBytes = at < chunk.size();
    return true;
}

// Sleeps until the terminal sends, a signal or a resize arrives, or the
// decoder's wait runs out; with nothing pending there is no timeout at all.
void TerminalDisplay::waitForInput(std::vector<Input>& inputs) {
    int timeoutMs = -1;
    if (int wait = decoder.waitMs(); wait >= 0) {
        auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastEvent);
        timeoutMs = std::max(0, wait - static_cast<int>(quiet.count()));
    }
    pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
    int ready = poll(fds, wakePipe[0] >= 0 ? 2 : 1, timeoutMs);
    if (ready == 0) {
        // The next wait counts from this pause: a held button's holds keep their pace.
        lastEvent = Clock::now();
        decoder.feed(TermEvent{TermEvent::pause, 0}, inputs);
        return;
    }
    if (ready < 0) return;  // a signal; its flag is looked at next
    if (fds[1].revents != 0) drainWakePipe();
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) terminalLost = true;
    // Readable with no byte waiting is an end of file or an error; the rest
    // of a character on its way over a slow link has bytes waiting.
    int waiting = 0;
    if ((fds[0].revents & POLLIN) && (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting == 0))
        ++emptyReadies;
}

void TerminalDisplay::nextInputs() {
    if (endSignal != 0) endProgram(endSignal);
    if (suspendAsked != 0) suspend();
    if (continued != 0) {
        continued = 0;
        redrawAll();
    }
    std::vector<Input> inputs;
    if (takeEvent(inputs)) {
        emptyReadies = 0;
    } else {
        // What it sent before it went is read first; then nothing more can
        // come. Ready twice with no byte to read is an end of file or an error.
        if (terminalLost || emptyReadies >= 2) endProgram(SIGHUP);
        waitForInput(inputs);
    }
    if (!tooSmall) pending.insert(pending.end(), inputs.begin(), inputs.end());
}

// Between two refreshes, so that the control goes out whole and ncurses'
// idea of the screen stays true.
void TerminalDisplay::copyOut(std::string_view utf8) {
    if (!clipboard) return;
    const std::string control = clipboardControl(utf8);
    writeAll(control.data(), control.size());
    handToClipboardTool(utf8);
}

Input TerminalDisplay::nextInput() {
    while (pending.empty()) nextInputs();
    const Input input = pending.front();
    pending.pop_front();
    return input;
}

}  // namespace kritzl
