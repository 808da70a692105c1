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

// What follows ESC [ in the bracket that opens a paste, and what follows
// ESC in the one that closes it.
constexpr std::u32string_view pasteOpen = U"200~";
constexpr std::u32string_view pasteClose = U"[201~";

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
    const std::size_t before = inputs.size();
    switch (state) {
    case State::idle: idle(event, inputs); break;
    case State::afterEsc: afterEsc(event, inputs); break;
    case State::sequence: sequence(event, inputs); break;
    case State::sgrReport: sgrReport(event, inputs); break;
    case State::x10Report: x10Report(event, inputs); break;
    case State::composing: composing(event, inputs); break;
    case State::composingAfterEsc: composingAfterEsc(event, inputs); break;
    case State::pasteText: pasteText(event, inputs); break;
    case State::pasteEscape: pasteEscape(event, inputs); break;
    }
    // A key or a paste means the hands are on the keyboard: a button still
    // held is taken as let go, so that a lost release cannot keep the holds
    // coming, scrolling the sheet on its own.
    for (std::size_t i = before; i < inputs.size(); ++i)
        if (!std::holds_alternative<MouseEvent>(inputs[i])) buttonHeld = false;
}

int KeyDecoder::waitMs() const {
    switch (state) {
    case State::idle: return buttonHeld ? holdRepeatMs : -1;
    case State::composing: return composePauseMs;
    case State::sequence:
    case State::sgrReport:
    case State::x10Report: return sequencePauseMs;
    case State::pasteText:
    case State::pasteEscape: return pastePauseMs;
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
        pasteOpenMatched = 0;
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
    if (!ss3 && pasteOpenMatched == sequenceLength && pasteOpen[sequenceLength] == event.value) {
        if (++pasteOpenMatched == static_cast<int>(pasteOpen.size())) {
            pasted.clear();
            state = State::pasteText;
            return;
        }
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

// Keys that ncurses made of pasted bytes are dropped; so is the rest of a
// mouse report whose start it recognised.
void KeyDecoder::pasteText(TermEvent event, std::vector<Input>& inputs) {
    if (event.kind == TermEvent::pause) {
        endPaste(inputs);
    } else if (event.kind == TermEvent::key) {
        if (event.value != KEY_MOUSE) return;
        pastedEscape = mouseStart == MouseStart::sgr ? U"[<" : U"[M";
        state = State::pasteEscape;
    } else if (event.value == esc) {
        pastedEscape.clear();
        state = State::pasteEscape;
    } else if (pasted.size() < pasteLimit) {
        pasted += static_cast<char32_t>(event.value);
    }
}

// An escape sequence inside the paste: the closing bracket, or dropped up to
// its end (a CSI sequence's final byte, the byte after ESC O, an X10
// report's three bytes, else the one character after ESC). Anything but a
// printable character ends it and is taken as pasted text.
void KeyDecoder::pasteEscape(TermEvent event, std::vector<Input>& inputs) {
    const bool x10 = mouseStart == MouseStart::x10 && pastedEscape.starts_with(U"[M");
    if (event.kind != TermEvent::text || event.value == esc || (!x10 && !isPrintable(event))) {
        state = State::pasteText;
        pasteText(event, inputs);
        return;
    }
    pastedEscape += static_cast<char32_t>(event.value);
    if (pastedEscape == pasteClose) {
        endPaste(inputs);
        return;
    }
    if (pasteClose.starts_with(pastedEscape)) return;
    const std::u32string_view seq = pastedEscape;
    bool ended = true;
    if (mouseStart == MouseStart::x10 && seq.starts_with(U"[M")) ended = seq.size() == 2 + x10ReportBytes;
    else if (seq[0] == '[') ended = seq.size() > 1 && event.value >= 0x40;
    else if (seq[0] == 'O') ended = seq.size() == 2;
    if (ended) state = State::pasteText;
}

bool KeyDecoder::inPaste() const {
    return state == State::pasteText || state == State::pasteEscape;
}

void KeyDecoder::endPaste(std::vector<Input>& inputs) {
    if (!pasted.empty()) inputs.push_back(pasteOf(std::move(pasted)));
    pasted.clear();
    state = State::idle;
}

}  // namespace kritzl
