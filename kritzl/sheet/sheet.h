// The worksheet and the editor state that every screen reads and writes,
// with the operations that change cells and rows; they draw nothing.
#pragma once
#include <climits>
#include <cstdint>

namespace kritzl {

constexpr int sheetRows = 72;
constexpr int sheetCols = 80;
constexpr int rowBytes = 82;   // 80 cells and two terminator bytes
constexpr int tabStopCount = 20;
// A path picked from the file-name list, or the 12 characters typed, and
// the terminator.
constexpr int fileNameSize = PATH_MAX + 1;

// The picture itself: what a save writes and a load reads.
struct Worksheet {
    std::uint8_t sheet[sheetRows][rowBytes];  // CP437 cells; blank is 32
    std::int16_t lastRow;                     // highest used sheet row, -1..71
};

extern Worksheet worksheet;         // the one the editor shows

// The marked block's corners, as the block screen marked them; none marked
// at the start value.
struct BlockCorners {
    std::int16_t startCol = 0, endCol = 0, startRow = 0, endRow = 0;
};

// The editor's state around the worksheet, at its start value as declared.
struct EditorState {
    std::int16_t cursorRow = 0;    // sheet row of the cursor, 0..71
    std::int16_t cursorCol = 0;    // cursor column, 0..79
    bool insertMode = false;       // typing inserts rather than overwrites
    std::int16_t tabStops[tabStopCount] = {0,  9,  19, 29, 39, 49, 59, 69, 79, 79,
                                           79, 79, 79, 79, 79, 79, 79, 79, 79, 79};  // columns 0..79
    std::uint8_t penChar = ' ';    // the selected drawing character
    std::uint8_t drawChar = ' ';   // what the next drawing step writes
    BlockCorners block;
    bool drawMode = false;         // the cursor keys draw
    std::uint8_t lastTyped = ' ';  // last character typed; the F8 pen
    bool savedFlag = false;        // saved or appended in the file menu since the editor was left
    char fileName[fileNameSize] = {};  // current file name
};

extern EditorState editor;

// A cell of the sheet by its row and column.
struct SheetCell {
    int row, col;
    bool operator==(const SheetCell&) const = default;
};

// Every cell of ws blank; lastRow as it was.
void clearCells(Worksheet& ws);
// The editor's worksheet cleared, and overwrite mode.
void clearSheet();
// ch at the cursor; in insert mode the row opens a gap for it first.
void putChar(std::uint8_t ch);
void deleteChar(int row, int col);
void openGap(int row, int col);
// A blank row at the cursor, the rows below moved down; the cursor's row
// removed, the rows below moved up (the cursor moves up at the last row:
// then deleteLine gives true).
void insertLine();
bool deleteLine();
int nextTabStop();
int previousTabStop();
// The last column of `row` that holds anything but a blank; -1 for a blank row.
int lastUsedCol(const Worksheet& ws, int row);
// True while the worksheet holds work that no save or append has written
// since the editor was left: a used row below the first, or any character
// on the first row itself. A blank sheet holds none.
bool unsavedWork();

}  // namespace kritzl
