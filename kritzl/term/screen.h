// The text-screen layer: an 80 x 25 grid of CP437 cells with attributes, line
// frames, a stack of framed windows that save what they cover, and key input.
// Every screen of the editor draws through these procedures.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "keys.h"

namespace kritzl {

constexpr int screenRows = 25;
constexpr int screenCols = 80;
// A row below the grid: a cursor set there is hidden.
constexpr int hiddenCursorRow = screenRows;
// A display this many rows high shows the grid without its last row.
constexpr int fewestShownRows = screenRows - 1;

constexpr std::uint8_t attrNormal = 0x07;   // light grey on black
constexpr std::uint8_t attrInverse = 0x70;  // black on light grey

// Inclusive screen rectangle, row first.
struct Rect {
    std::int16_t top, left, bottom, right;
};

struct Cell {
    std::uint8_t ch;
    std::uint8_t attr;
    bool operator==(const Cell&) const = default;
};

using Grid = std::array<std::array<Cell, screenCols>, screenRows>;

// Where the grid is shown and keys come from: the terminal, or a test script.
class Display {
public:
    virtual ~Display() = default;
    // True when the display can show colours; otherwise normal and reverse video.
    virtual bool hasColours() = 0;
    // Makes the grid visible; the cursor is hidden when its row is outside 0..24.
    virtual void show(const Grid& grid, int cursorRow, int cursorCol) = 0;
    // Waits for one input.
    virtual Input nextInput() = 0;
    // The grid's rows it shows, from the top: fewestShownRows or all.
    virtual int shownRows() { return screenRows; }
    // Puts UTF-8 text on the system clipboard as far as the display can;
    // never blocks, never fails.
    virtual void copyOut(std::string_view utf8) = 0;
};

struct CursorPos {
    int row, col;
    bool operator==(const CursorPos&) const = default;
};

// The display every later operation uses; the caller keeps it alive.
void setDisplay(Display* display);
// The layer's start state: no window open, attribute 0x07, the grid blank
// and the cursor at (0, 0).
void resetScreen();
const Grid& screenGrid();
const Cell& cellAt(int row, int col);
CursorPos hardwareCursor();
std::uint8_t currentAttr();
bool colourDisplay();

// Status codes of the window operations.
constexpr std::int16_t done = 0;
constexpr std::int16_t refused = -1;

void detectVideo();
void clearScreen();
void setCursor(int row, int col);
void scrollUp(Rect rect, int lines, std::uint8_t attr);
void scrollDown(Rect rect, int lines, std::uint8_t attr);
void setAttr(std::uint8_t attr);
void gotoCell(int row, int col);
void putCell(std::uint8_t ch);
// Text up to its terminator or a line feed, whichever comes first.
void putText(const char* text);
// Exactly count cells, whatever codes they hold (0 and 10 included).
void putCells(const std::uint8_t* cells, int count);
int textLength(const char* text);
void frameText(Rect rect, const char* text);
void drawDoubleFrame(Rect rect);

// The framed style of openWindow; any other style opens a window without a frame.
constexpr int doubleFrameStyle = 2;

std::int16_t openWindow(Rect rect, int style, std::uint8_t attr);
std::int16_t closeWindow();
void clearWindow();
std::int16_t windowCursor(int row, int col);
std::int16_t windowText(const char* text);
std::int16_t appendWindowText(const char* text);
std::int16_t addLineBottom(const char* text);
std::int16_t addLineTop(const char* text);
// What selectBar does with the bar before painting it again.
enum BarMove : int { barToFirst = 0, barDown = 1, barUp = 2, barToLast = 99 };
std::int16_t selectBar(std::int16_t& index, int action);

// The grid shown, then one input read.
Input readInput();

// The grid's rows the display shows now: fewestShownRows or screenRows.
int shownRows();
// What the screen reading keys does when the display's rows change; it
// runs while no window is open, and the grid is shown again after it.
using ResizeHook = void (*)();
// Sets the hook and gives back the one before; nullptr: nothing runs.
ResizeHook setResizeHook(ResizeHook hook);
// The display calls this once it shows another number of rows.
void displayResized();
// UTF-8 text to the system clipboard, through the display.
void copyToClipboard(std::string_view utf8);
void echoChar(std::uint8_t ch);

}  // namespace kritzl
