// Terminal input into PC keys and mouse events: what the terminal display
// reads (ncurses characters and key codes, and pauses) goes in; Inputs
// (plain and extended keys, mouse events) come out.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "keys.h"

namespace kritzl {

struct TermEvent {
    enum Kind { text, key, pause };
    Kind kind;
    std::uint32_t value;  // a Unicode character for text, an ncurses key code for key
};

class KeyDecoder {
public:
    // The ncurses codes of Ctrl+Home and Ctrl+End differ between terminfo
    // entries; the terminal looks them up and hands them in (0: none).
    //
    // ncurses gives KEY_MOUSE for the start of a mouse report that the
    // terminfo entry names (kmous): ESC [ < for an SGR report, whose rest
    // then comes as text, or ESC [ M for an X10 one.
    enum class MouseStart { sgr, x10 };
    KeyDecoder(int ctrlHomeCode = 0, int ctrlEndCode = 0, MouseStart mouseStart = MouseStart::x10);

    // Appends to inputs the keys and mouse events that this event completes.
    void feed(TermEvent event, std::vector<Input>& inputs);
    // How long to wait for the next event before feeding a pause, in
    // milliseconds; -1 while nothing is pending.
    int waitMs() const;
    // Between a paste's brackets: every event until they close belongs to it.
    bool inPaste() const;

    // After ESC: is it Alt+key? ncurses has already waited for what follows
    // an ESC, so only what it delivered with it counts.
    static constexpr int escFollowMs = 0;
    static constexpr int composePauseMs = 1000; // Alt+digits end after this pause
    // Past ESC [ it is no lone ESC any more: the rest of a key sequence or a
    // mouse report split over a slow link is waited for this long, then dropped.
    static constexpr int sequencePauseMs = 500;
    // While the left button is held and nothing comes, a hold this often.
    static constexpr int holdRepeatMs = 100;
    // A paste whose closing bracket never comes ends at a pause this long;
    // what it brings beyond pasteLimit characters is dropped.
    static constexpr int pastePauseMs = 1000;
    static constexpr std::size_t pasteLimit = 64 * 1024;

    // Mouse reports: SGR ones (ESC [ < b ; x ; y M, m for a release) become
    // mouse events with the guarantees MouseEvent states. Dropped without a
    // key: malformed or cut-off reports, buttons other than the left one and
    // the wheel, cells outside 80 x 25, a drag or a release with no press
    // before it, a drag to the cell of the event before, X10 reports. A
    // pause while the button is held is a hold where the last event was.
    //
    // Bracketed paste: what comes between ESC [ 200 ~ and ESC [ 201 ~ is one
    // Paste and never a key. Escape sequences and mouse reports inside it,
    // and keys that ncurses made of pasted bytes, are dropped.
private:
    enum class State { idle, afterEsc, sequence, sgrReport, x10Report, composing, composingAfterEsc,
                       pasteText, pasteEscape };

    void idle(TermEvent event, std::vector<Input>& inputs);
    void afterEsc(TermEvent event, std::vector<Input>& inputs);
    void sequence(TermEvent event, std::vector<Input>& inputs);
    void startReport(TermEvent event);
    void sgrReport(TermEvent event, std::vector<Input>& inputs);
    void x10Report(TermEvent event, std::vector<Input>& inputs);
    void endSgrReport(bool release, std::vector<Input>& inputs);
    void deliver(MouseEvent event, std::vector<Input>& inputs);
    void composing(TermEvent event, std::vector<Input>& inputs);
    void composingAfterEsc(TermEvent event, std::vector<Input>& inputs);
    void endComposing(std::vector<Input>& inputs);
    void pasteText(TermEvent event, std::vector<Input>& inputs);
    void pasteEscape(TermEvent event, std::vector<Input>& inputs);
    void endPaste(std::vector<Input>& inputs);
    int pcKey(int cursesCode) const;

    State state = State::idle;
    int composed = 0;      // the Alt+digits code so far, modulo 256
    int sequenceLength = 0;
    bool ss3 = false;      // the sequence began ESC O, so one more byte ends it
    int pasteOpenMatched = 0;  // the sequence's bytes so far that open a paste
    std::u32string pasted;     // the paste being read
    std::u32string pastedEscape;  // an escape sequence inside it, after its ESC
    int ctrlHome, ctrlEnd;
    MouseStart mouseStart;

    // The SGR report being read: its numbers so far.
    static constexpr int reportFields = 3;
    int fields[reportFields] = {};
    int fieldCount = 0;      // fields begun
    bool fieldEmpty = true;  // the current field has no digit yet
    bool malformed = false;  // read on to its final byte, then dropped
    int x10Left = 0;         // bytes of an X10 report still to skip
    bool buttonHeld = false; // the left button went down and not yet up
    int lastRow = -1, lastCol = -1;  // the cell of the last mouse event
};

}  // namespace kritzl
