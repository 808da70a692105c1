// Terminal input into PC key codes: what the terminal display reads (ncurses
// characters and key codes, and pauses) goes in; plain codes and extended
// keys (extendedCode(scan), as screen.h defines) come out.
#pragma once
#include <cstdint>
#include <vector>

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
    KeyDecoder(int ctrlHomeCode = 0, int ctrlEndCode = 0);

    // Appends to keys the PC keys that this event completes.
    void feed(TermEvent event, std::vector<int>& keys);
    // How long to wait for the next event before feeding a pause, in
    // milliseconds; -1 while nothing is pending.
    int waitMs() const;

    // After ESC: is it Alt+key? ncurses has already waited for what follows
    // an ESC, so only what it delivered with it counts.
    static constexpr int escFollowMs = 0;
    static constexpr int composePauseMs = 1000; // Alt+digits end after this pause

private:
    enum class State { idle, afterEsc, sequence, composing, composingAfterEsc };

    void idle(TermEvent event, std::vector<int>& keys);
    void afterEsc(TermEvent event, std::vector<int>& keys);
    void sequence(TermEvent event, std::vector<int>& keys);
    void composing(TermEvent event, std::vector<int>& keys);
    void composingAfterEsc(TermEvent event, std::vector<int>& keys);
    void endComposing(std::vector<int>& keys);
    int pcKey(int cursesCode) const;

    State state = State::idle;
    int composed = 0;      // the Alt+digits code so far, modulo 256
    int sequenceLength = 0;
    bool ss3 = false;      // the sequence began ESC O, so one more byte ends it
    int ctrlHome, ctrlEnd;
};

}  // namespace kritzl
