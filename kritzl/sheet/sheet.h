// The worksheet and the editor state that every screen reads and writes,
// with the operations that change rows and map the sheet onto the window.
#pragma once
#include <cstdint>

namespace kritzl {

constexpr int sheetRows = 72;
constexpr int sheetCols = 80;
constexpr int rowBytes = 82;   // 80 cells and two terminator bytes
constexpr int tabStopCount = 20;
constexpr int fileNameSize = 14;  // 13 characters and the terminator

// The picture itself: what a save writes and a load reads.
struct Worksheet {
    std::uint8_t sheet[sheetRows][rowBytes];  // CP437 cells; blank is 32
    std::int16_t lastRow;                     // highest used sheet row, -1..71
};

extern Worksheet worksheet;         // the one the editor shows
extern std::int16_t cursorRow;      // sheet row of the cursor, 0..71
extern std::int16_t cursorCol;      // cursor column, 0..79
extern std::int16_t screenRow;      // screen row showing cursorRow, 5..24
extern std::int16_t windowTop;      // sheet row shown on screen row 5
extern std::int16_t insertMode;     // 1: typing inserts; 0: it overwrites
extern std::int16_t tabStops[tabStopCount];  // columns 0..79
extern std::uint8_t penChar;        // the selected drawing character
extern std::uint8_t drawChar;       // what the next drawing step writes
extern std::int16_t blockStartCol, blockEndCol, blockStartRow, blockEndRow;
extern std::int16_t drawMode;       // 1 while the cursor keys draw
extern std::uint8_t lastTyped;      // last character typed; the F8 pen
extern std::int16_t savedFlag;      // 1 once saved or appended in the file menu
extern char fileName[fileNameSize]; // current file name
extern char runFlag;                // 'y' while running; 'n' ends the program

// Every variable above at its start value, as the program starts.
void resetSheetState();
// Every cell of ws blank; lastRow as it was.
void clearCells(Worksheet& ws);
// The editor's worksheet cleared, and overwrite mode.
void clearSheet();
void initTabStops();
void putChar(std::uint8_t ch);
void deleteChar(int row, int col);
void openGap(int row, int col);
void insertLine();
void deleteLine();
// Sheet row `row` written across screen row `onScreenRow`.
void showRow(int row, int onScreenRow);
void redrawWindow(int top);
// The window redraw around the cursor: windowTop recomputed, then redrawWindow.
void redrawCursorWindow();
void pageUp();
void pageDown();
void showPosition();
int nextTabStop();
int previousTabStop();
// The last column of `row` that holds anything but a blank; -1 for a blank row.
int lastUsedCol(const Worksheet& ws, int row);
// True while the worksheet holds work that no save or append has written
// since the editor was left: a used row below the first, or any character
// on the first row itself. A blank sheet holds none.
bool unsavedWork();

}  // namespace kritzl
