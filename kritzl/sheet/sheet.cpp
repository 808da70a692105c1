// The worksheet, the editor state, and the operations that change cells and
// rows; the sheet window shows them.
#include "sheet.h"

#include <cstring>

namespace kritzl {

// What each holds is told in sheet.h, with its start value.
Worksheet worksheet;
EditorState editor;

namespace {

void blankCells(std::uint8_t* row) {
    // Covers the 80 cells only; the two bytes behind them keep their values.
    std::memset(row, ' ', sheetCols);
}

}  // namespace

void clearCells(Worksheet& ws) {
    for (auto& row : ws.sheet) {
        blankCells(row);
        row[sheetCols] = 0;
    }
}

void clearSheet() {
    clearCells(worksheet);
    editor.insertMode = false;
}

void putChar(std::uint8_t ch) {
    // The gap pushes the rest of the row right, so the character in column 79 is lost.
    if (editor.insertMode) openGap(editor.cursorRow, editor.cursorCol);
    worksheet.sheet[editor.cursorRow][editor.cursorCol] = ch;
    // After an empty file was loaded row 0 is not yet counted as used.
    if (worksheet.lastRow < 0) worksheet.lastRow = 0;
}

void deleteChar(int row, int col) {
    // For col 77 two cells move, 78 and 79 to 77 and 78; for col 79 none do.
    std::memmove(&worksheet.sheet[row][col], &worksheet.sheet[row][col + 1], sheetCols - 1 - col);
    worksheet.sheet[row][sheetCols - 1] = ' ';
}

void openGap(int row, int col) {
    std::memmove(&worksheet.sheet[row][col + 1], &worksheet.sheet[row][col], sheetCols - 1 - col);
    worksheet.sheet[row][col] = ' ';
}

void insertLine() {
    // Runs from the bottom up, so that each row is copied before the one above overwrites it.
    for (int row = worksheet.lastRow; row >= editor.cursorRow; --row)
        std::memcpy(worksheet.sheet[row + 1], worksheet.sheet[row], sheetCols);
    blankCells(worksheet.sheet[editor.cursorRow]);
    ++worksheet.lastRow;
}

bool deleteLine() {
    for (int row = editor.cursorRow; row < worksheet.lastRow; ++row)
        std::memcpy(worksheet.sheet[row], worksheet.sheet[row + 1], rowBytes);
    blankCells(worksheet.sheet[worksheet.lastRow]);
    // With lastRow 5, a cursor on row 3 stays there and lastRow becomes 4; a cursor on row 5 moves
    // up to 4 together with lastRow.
    if (worksheet.lastRow > editor.cursorRow) {
        --worksheet.lastRow;
    } else if (editor.cursorRow > 0) {
        --worksheet.lastRow;
        --editor.cursorRow;
        return true;
    }
    return false;
}

// Finds the first stop right of the cursor, relying on ascending stops: at the start values column
// 9 leads to 19 and gives index 2.
int nextTabStop() {
    int i = 0;
    while (editor.tabStops[i] <= editor.cursorCol && i < tabStopCount - 1) ++i;
    editor.cursorCol = editor.tabStops[i];
    return i;
}

int previousTabStop() {
    // Searches from the end; with no stop left of the cursor, entry 0 is taken.
    int i = tabStopCount - 1;
    while (editor.tabStops[i] >= editor.cursorCol && i > 0) --i;
    editor.cursorCol = editor.tabStops[i];
    return i;
}

int lastUsedCol(const Worksheet& ws, int row) {
    int col = sheetCols - 1;
    while (col >= 0 && ws.sheet[row][col] == ' ') --col;
    return col;
}

bool unsavedWork() {
    return !editor.savedFlag && (worksheet.lastRow >= 1 || lastUsedCol(worksheet, 0) >= 0);
}

}  // namespace kritzl
