// The terminal display through ncursesw: changed cells go out as Unicode
// glyphs in two fixed colours (or normal and reverse video), and every path
// out of the program gives the terminal back as it was.
#include "terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <string>

#include "cp437.h"

namespace kritzl {

namespace {

constexpr int escDelayMs = 25;
// ncurses' ESC delay and ours after it: a lone ESC must take effect within 50 ms.
static_assert(escDelayMs + KeyDecoder::escFollowMs < 50);
constexpr int pollMs = 100;  // how often a waiting read looks at the signal flag
constexpr short normalPair = 1, inversePair = 2;
constexpr int privateCtrlHome = 0x7000, privateCtrlEnd = 0x7001;
const char tooSmallNotice[] = "Das Fenster ist zu klein: kritzl braucht mindestens 80 x 25 Zeichen.";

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

// Signal handling: termination signals only set the flag, which the key
// read looks at; crash signals put the terminal back with async-signal-safe
// calls and then die as they would have.
volatile std::sig_atomic_t endSignal = 0;
termios savedTermios;
bool termiosSaved = false;
std::string restoreBytes;  // reset attributes, show the cursor, leave the alternate screen

void onEndSignal(int sig) {
    endSignal = sig;
}

void restoreFromSignal() {
    if (!restoreBytes.empty()) {
        ssize_t ignored = write(STDOUT_FILENO, restoreBytes.data(), restoreBytes.size());
        (void)ignored;
    }
    if (termiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
}

void onCrash(int sig) {
    restoreFromSignal();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installSignalHandlers() {
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) std::signal(sig, onEndSignal);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, onCrash);
}

// A terminfo string capability; nullptr when the entry lacks it.
const char* capabilityString(const char* name) {
    char* s = tigetstr(name);
    return s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

void collectRestoreBytes() {
    for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"})
        if (const char* s = capabilityString(cap)) restoreBytes += s;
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

void setUpColours() {
    if (!has_colors()) return;
    start_color();
    // Fixed palette entries where there are 256, so that a light theme does
    // not turn the normal attribute dark on light.
    short black = COLORS >= 256 ? 16 : COLOR_BLACK;
    short grey = COLORS >= 256 ? 248 : COLOR_WHITE;
    init_pair(normalPair, grey, black);
    init_pair(inversePair, black, grey);
}

bool isInverse(std::uint8_t attr) {
    return (attr & 0x70) != 0;
}

void endOnSignal() {
    int sig = endSignal;
    if (sig == 0) return;
    endwin();
    restoreFromSignal();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// An attribute no cell has, so that every cell counts as changed and the
// next show draws them all.
void forgetShown(Grid& shown) {
    for (auto& row : shown) row.fill(Cell{0, 0xFF});
}

using Clock = std::chrono::steady_clock;

}  // namespace

void useUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

TerminalDisplay::TerminalDisplay() {
    installSignalHandlers();
    termiosSaved = tcgetattr(STDIN_FILENO, &savedTermios) == 0;
    initscr();
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(escDelayMs);
    colours = has_colors();
    setUpColours();
    collectRestoreBytes();
    bindKeySequences();
    decoder = KeyDecoder(extendedKeyCode("kHOM5", "\033[1;5H", privateCtrlHome),
                         extendedKeyCode("kEND5", "\033[1;5F", privateCtrlEnd));
    forgetShown(shown);
    tooSmall = !largeEnough();
    if (tooSmall) showTooSmallNotice();
}

TerminalDisplay::~TerminalDisplay() {
    endwin();
}

bool TerminalDisplay::hasColours() {
    return colours;
}

bool TerminalDisplay::largeEnough() const {
    return LINES >= screenRows && COLS >= screenCols;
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
    for (int row = 0; row < screenRows; ++row)
        for (int col = 0; col < screenCols; ++col)
            if (!(shown[row][col] == wanted[row][col])) {
                drawCell(row, col, wanted[row][col]);
                shown[row][col] = wanted[row][col];
            }
    placeCursor();
    refresh();
}

void TerminalDisplay::placeCursor() {
    bool visible = cursorRow >= 0 && cursorRow < screenRows && cursorCol >= 0 && cursorCol < screenCols;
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
    mvaddnstr(0, 0, tooSmallNotice, COLS);
    refresh();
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
}

void TerminalDisplay::nextKeys() {
    endOnSignal();
    int wait = decoder.waitMs();
    timeout(wait < 0 ? pollMs : std::min(wait, pollMs));
    wint_t ch = 0;
    int result = get_wch(&ch);
    std::vector<int> keys;
    if (result == ERR) {
        auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastEvent);
        if (wait >= 0 && quiet.count() >= wait) decoder.feed(TermEvent{TermEvent::pause, 0}, keys);
    } else if (result == KEY_CODE_YES && ch == KEY_RESIZE) {
        resized();
    } else {
        lastEvent = Clock::now();
        decoder.feed(TermEvent{result == KEY_CODE_YES ? TermEvent::key : TermEvent::text,
                               static_cast<std::uint32_t>(ch)},
                     keys);
    }
    if (!tooSmall) pending.insert(pending.end(), keys.begin(), keys.end());
}

int TerminalDisplay::readRawKey() {
    while (pending.empty()) nextKeys();
    int key = pending.front();
    pending.pop_front();
    return key;
}

}  // namespace kritzl
