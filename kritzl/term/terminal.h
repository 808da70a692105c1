// The terminal display: the 80 x 25 grid shown through ncursesw at the
// terminal's top-left corner (without its last row on a terminal 24 rows
// high), and terminal input turned into PC key codes.
#pragma once
#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "keydecoder.h"
#include "screen.h"

namespace kritzl {

class TerminalDisplay : public Display {
public:
    // Takes over the terminal; the terminal is restored by the destructor,
    // and also when a termination or crash signal arrives. A termination
    // signal, or a terminal that goes away (which ends the program as a
    // hangup does), runs beforeEnd once the terminal is given back; so does
    // a crash signal, from its handler, so beforeEnd must be async-signal-safe.
    // With mouseWanted, and a terminal that reports the mouse, the left button
    // and the wheel arrive as mouse events; in xterm, Alt comes as an ESC
    // prefix; bracketed paste is on whatever the mouse does. All end on every
    // way out. A stop from outside (SIGTSTP) gives the terminal back as at
    // the end, and takes it again once continued. With clipboardWanted,
    // copyOut goes to the terminal's clipboard control and to the desktop's
    // clipboard tool.
    explicit TerminalDisplay(void (*beforeEnd)() = nullptr, bool mouseWanted = true, bool clipboardWanted = true);
    ~TerminalDisplay() override;
    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;

    bool hasColours() override;
    void show(const Grid& grid, int cursorRow, int cursorCol) override;
    Input nextInput() override;
    int shownRows() override;
    void copyOut(std::string_view utf8) override;

private:
    bool largeEnough() const;
    void drawCell(int row, int col, Cell cell);
    void drawAll();
    void placeCursor();
    void showTooSmallNotice();
    void resized();
    void suspend();
    void redrawAll();
    [[noreturn]] void endProgram(int sig);
    bool takeEvent(std::vector<Input>& inputs);
    bool takePasted(std::vector<Input>& inputs);
    void waitForInput(std::vector<Input>& inputs);
    void nextInputs();

    Grid shown{};     // what the terminal shows now
    Grid wanted{};    // the grid as last handed to show
    int cursorRow = 0, cursorCol = 0;
    bool tooSmall = false;
    bool colours = false;
    std::string modesOn, modesOff;  // the private modes asked for at start, and their way back
    bool clipboard = true;          // copyOut reaches the clipboard
    bool terminalLost = false;  // the terminal hung up or its descriptor went bad
    int emptyReadies = 0;       // waits that found input ready but no byte to read, since a character last came
    void (*beforeEnd)();
    KeyDecoder decoder;
    std::string cutCharacter;        // a pasted character's first bytes, its rest not read yet
    bool ncursesHoldsBytes = false;  // bytes read after a paste wait in ncurses' queue
    std::deque<Input> pending;
    std::chrono::steady_clock::time_point lastEvent = std::chrono::steady_clock::now();
};

// Makes sure the characters of the locale that chooseLanguage took are
// UTF-8 ones, so that the glyphs show.
void useUtf8Locale();

}  // namespace kritzl
