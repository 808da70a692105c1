// Terminal input into PC key codes.
#include "keydecoder.h"

#include <curses.h>

#include <algorithm>
#include <iterator>

#include "cp437.h"
#include "screen.h"

namespace kritzl {

namespace {

constexpr int esc = 27;

struct CursesKey {
    int cursesCode;
    int scanCode;
};

constexpr CursesKey namedKeys[] = {
    {KEY_BTAB, keyShiftTab},
    {KEY_HOME, keyHome},   {KEY_UP, keyUp},       {KEY_PPAGE, keyPgUp},
    {KEY_LEFT, keyLeft},   {KEY_RIGHT, keyRight}, {KEY_END, keyEnd},
    {KEY_DOWN, keyDown},   {KEY_NPAGE, keyPgDn},  {KEY_IC, keyIns},
    {KEY_DC, keyDel},
};

// terminfo numbers Shift+F1 as F13, Ctrl+F1 as F25 and Alt+F1 as F49; the PC
// gives F1..F10 59..68 and the shifted rows 84, 94 and 104 onwards.
struct FunctionKeyRow {
    int firstCurses;  // n of KEY_F(n) for the row's F1
    int firstScan;
};
constexpr FunctionKeyRow functionKeyRows[] = {{1, keyF1}, {13, 84}, {25, 94}, {49, 104}};

int functionKeyScan(int cursesCode) {
    for (const FunctionKeyRow& row : functionKeyRows) {
        int n = cursesCode - KEY_F(row.firstCurses);
        if (n >= 0 && n < 10) return row.firstScan + n;
    }
    return -1;
}

// ESC and then a function key: the terminal's way of sending Alt with it.
int altVersion(int scanCode) {
    return scanCode >= keyF1 && scanCode <= keyF10 ? scanCode - keyF1 + 104 : -1;
}

// ESC and a letter together: Alt with the letter, where the editor binds it.
struct AltLetter {
    char32_t letter;
    int scanCode;
};
constexpr AltLetter altLetters[] = {{'z', keyAltZ}, {'Z', keyAltZ}, {'y', keyAltY},
                                    {'Y', keyAltY}, {'s', keyAltS}, {'S', keyAltS}};

int altLetterScan(TermEvent e) {
    for (const AltLetter& alt : altLetters)
        if (e.kind == TermEvent::text && e.value == alt.letter) return alt.scanCode;
    return -1;
}

bool isDigit(TermEvent e) {
    return e.kind == TermEvent::text && e.value >= '0' && e.value <= '9';
}

bool isText(TermEvent e, std::uint32_t ch) {
    return e.kind == TermEvent::text && e.value == ch;
}

// A plain code for a typed character, or -1 to ignore it. Code 0 could not
// be told from the start of an extended key, so Ctrl+Space types nothing.
int plainCode(std::uint32_t ch) {
    if (ch == 127) return 8;
    if (ch == 0) return -1;
    return unicodeToCp437(ch);
}

bool isPrintable(TermEvent e) {
    return e.kind == TermEvent::text && e.value >= 0x20 && e.value <= 0x7E;
}

// The first field of an SGR report: bits 4, 8 and 16 are Shift, Alt and
// Ctrl, which change nothing; 32 marks a move with the button held, 64 the
// wheel. Numbers this long are no report.
constexpr int modifierBits = 4 | 8 | 16;
constexpr int leftButton = 0, leftDrag = 32, wheelUpButton = 64, wheelDownButton = 65;
constexpr int fieldLimit = 10000;
constexpr int x10ReportBytes = 3;

bool onScreen(int row, int col) {
    return row >= 0 && row < screenRows && col >= 0 && col < screenCols;
}

}  // namespace

KeyDecoder::KeyDecoder(int ctrlHomeCode, int ctrlEndCode, MouseStart mouseStart)
    : ctrlHome(ctrlHomeCode), ctrlEnd(ctrlEndCode), mouseStart(mouseStart) {}

int KeyDecoder::pcKey(int cursesCode) const {
    if (cursesCode == KEY_BACKSPACE) return 8;
    if (cursesCode == KEY_ENTER) return 13;
    if (ctrlHome != 0 && cursesCode == ctrlHome) return extendedCode(keyCtrlHome);
    if (ctrlEnd != 0 && cursesCode == ctrlEnd) return extendedCode(keyCtrlEnd);
    for (const CursesKey& k : namedKeys)
        if (k.cursesCode == cursesCode) return extendedCode(k.scanCode);
    int scan = functionKeyScan(cursesCode);
    return scan >= 0 ? extendedCode(scan) : -1;
}

void KeyDecoder::feed(TermEvent event, std::vector<Input>& inputs) {
    switch (state) {
    case State::idle: idle(event, inputs); break;
    case State::afterEsc: afterEsc(event, inputs); break;
    case State::sequence: sequence(event, inputs); break;
    case State::sgrReport: sgrReport(event, inputs); break;
    case State::x10Report: x10Report(event, inputs); break;
    case State::composing: composing(event, inputs); break;
    case State::composingAfterEsc: composingAfterEsc(event, inputs); break;
    }
}

int KeyDecoder::waitMs() const {
    switch (state) {
    case State::idle: return buttonHeld ? holdRepeatMs : -1;
    case State::composing: return composePauseMs;
    case State::sequence:
    case State::sgrReport:
    case State::x10Report: return sequencePauseMs;
    default: return escFollowMs;
    }
}

void KeyDecoder::idle(TermEvent event, std::vector<Input>& inputs) {
    int code = -1;
    if (event.kind == TermEvent::text) {
        if (event.value == esc) {
            state = State::afterEsc;
            return;
        }
        code = plainCode(event.value);
    } else if (event.kind == TermEvent::key && event.value == KEY_MOUSE) {
        startReport(event);
        return;
    } else if (event.kind == TermEvent::key) {
        code = pcKey(static_cast<int>(event.value));
    } else if (buttonHeld) {
        deliver({MouseEvent::Kind::hold, lastRow, lastCol}, inputs);
    }
    if (code >= 0) inputs.push_back(plain(code));
}

void KeyDecoder::afterEsc(TermEvent event, std::vector<Input>& inputs) {
    state = State::idle;
    if (event.kind == TermEvent::pause) {
        inputs.push_back(plain(esc));
    } else if (isText(event, esc)) {
        inputs.push_back(plain(esc));
        state = State::afterEsc;
    } else if (isDigit(event)) {
        composed = static_cast<int>(event.value - '0');
        state = State::composing;
    } else if (isText(event, '[') || isText(event, 'O')) {
        ss3 = event.value == 'O';
        sequenceLength = 0;
        state = State::sequence;
    } else if (event.kind == TermEvent::key && event.value == KEY_MOUSE) {
        inputs.push_back(plain(esc));  // ESC, and a click within the ESC delay
        startReport(event);
    } else if (altLetterScan(event) >= 0) {
        inputs.push_back(extended(altLetterScan(event)));
    } else if (event.kind == TermEvent::key) {
        int key = pcKey(static_cast<int>(event.value));
        int alt = key >= 0 && (key & extendedFlag) ? altVersion(key & 0xFF) : -1;
        if (alt >= 0) inputs.push_back(extended(alt));
    }
    // ESC and any other character is an Alt+key the editor has no use for.
}

void KeyDecoder::sequence(TermEvent event, std::vector<Input>& inputs) {
    if (!isPrintable(event)) {
        state = State::idle;
        idle(event, inputs);
        return;
    }
    // ESC [ M as text is a report only where X10 reports are the entry's
    // kind; elsewhere it is a key sequence that nothing binds.
    const bool x10Start = event.value == 'M' && mouseStart == MouseStart::x10;
    if (!ss3 && sequenceLength == 0 && (event.value == '<' || x10Start)) {
        startReport(event);
        return;
    }
    bool linuxPrefix = !ss3 && sequenceLength == 0 && event.value == '[';  // ESC [ [ A
    ++sequenceLength;
    if (ss3 || (!linuxPrefix && event.value >= 0x40)) state = State::idle;
}

// Its start, ESC [ < or ESC [ M, is read: as text, or as KEY_MOUSE.
void KeyDecoder::startReport(TermEvent event) {
    const bool sgr = event.kind == TermEvent::key ? mouseStart == MouseStart::sgr : event.value == '<';
    if (!sgr) {
        x10Left = x10ReportBytes;
        state = State::x10Report;
        return;
    }
    std::fill(std::begin(fields), std::end(fields), 0);
    fieldCount = 1;
    fieldEmpty = true;
    malformed = false;
    state = State::sgrReport;
}

// Parameters run on to a final byte, as in any CSI sequence; a report cut
// off by anything else is dropped and that event taken as itself.
void KeyDecoder::sgrReport(TermEvent event, std::vector<Input>& inputs) {
    if (!isPrintable(event)) {
        state = State::idle;
        idle(event, inputs);
        return;
    }
    const std::uint32_t ch = event.value;
    if (ch >= 0x40) {
        state = State::idle;
        if ((ch == 'M' || ch == 'm') && !malformed && !fieldEmpty && fieldCount == reportFields)
            endSgrReport(ch == 'm', inputs);
    } else if (ch >= '0' && ch <= '9') {
        int& field = fields[fieldCount - 1];
        field = field * 10 + static_cast<int>(ch - '0');
        fieldEmpty = false;
        if (field >= fieldLimit) {
            malformed = true;
            field = 0;
        }
    } else if (ch == ';' && !fieldEmpty && fieldCount < reportFields) {
        ++fieldCount;
        fieldEmpty = true;
    } else {
        malformed = true;
    }
}

// Only a press on the screen holds the button, so that every drag and
// release delivered belongs to a press delivered.
void KeyDecoder::endSgrReport(bool release, std::vector<Input>& inputs) {
    using Kind = MouseEvent::Kind;
    const int button = fields[0] & ~modifierBits;
    const int col = fields[1] - 1, row = fields[2] - 1;
    const bool inside = onScreen(row, col);
    if (button == leftButton) {
        const bool wasHeld = buttonHeld;
        buttonHeld = !release && inside;
        // A button let go beyond the screen (a bigger terminal) still ends
        // its gesture, where the pointer was last seen on the screen.
        if (release && wasHeld && !inside) deliver({Kind::release, lastRow, lastCol}, inputs);
        else if (inside && (!release || wasHeld)) deliver({release ? Kind::release : Kind::press, row, col}, inputs);
    } else if (release) {
        return;  // drags and the wheel have no release of their own
    } else if (button == leftDrag) {
        if (buttonHeld && inside && (row != lastRow || col != lastCol)) deliver({Kind::drag, row, col}, inputs);
    } else if ((button == wheelUpButton || button == wheelDownButton) && inside) {
        deliver({button == wheelUpButton ? Kind::wheelUp : Kind::wheelDown, row, col}, inputs);
    }
}

void KeyDecoder::deliver(MouseEvent event, std::vector<Input>& inputs) {
    lastRow = event.row;
    lastCol = event.col;
    inputs.push_back(event);
}

// X10 reports are not asked for; a terminal that sends them anyway has its
// three bytes dropped rather than typed.
void KeyDecoder::x10Report(TermEvent event, std::vector<Input>& inputs) {
    if (event.kind != TermEvent::text) {
        state = State::idle;
        idle(event, inputs);
    } else if (--x10Left == 0) {
        state = State::idle;
    }
}

void KeyDecoder::endComposing(std::vector<Input>& inputs) {
    if (composed != 0) inputs.push_back(plain(composed));
    composed = 0;
    state = State::idle;
}

void KeyDecoder::composing(TermEvent event, std::vector<Input>& inputs) {
    if (isText(event, esc)) {
        state = State::composingAfterEsc;
        return;
    }
    endComposing(inputs);
    idle(event, inputs);
}

void KeyDecoder::composingAfterEsc(TermEvent event, std::vector<Input>& inputs) {
    if (isDigit(event)) {
        composed = (composed * 10 + static_cast<int>(event.value - '0')) % 256;
        state = State::composing;
        return;
    }
    endComposing(inputs);
    state = State::afterEsc;
    afterEsc(event, inputs);
}

}  // namespace kritzl
