// The worksheet, the editor state, and the operations that change rows and
// map the sheet onto the 20-row window.
#include "sheet.h"

#include <cstdio>
#include <cstring>

#include "screen.h"

namespace kritzl {

// What each holds is told in sheet.h; resetSheetState gives the start values.
Worksheet worksheet;
std::int16_t cursorRow, cursorCol, screenRow, windowTop, insertMode;
std::int16_t tabStops[tabStopCount];
std::uint8_t penChar, drawChar;
std::int16_t blockStartCol, blockEndCol, blockStartRow, blockEndRow;
std::int16_t drawMode;
std::uint8_t lastTyped;
std::int16_t savedFlag;
char fileName[fileNameSize];
char runFlag;

namespace {

constexpr int firstWindowRow = 5;
constexpr int windowHeight = 20;
constexpr std::int16_t startTabStops[tabStopCount] = {0,  9,  19, 29, 39, 49, 59,
                                                      69, 79, 79, 79, 79, 79, 79,
                                                      79, 79, 79, 79, 79, 79};


void writeNumberAt(int col, int value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%d", value);
    gotoCell(4, col);
    putText(digits);
}

void blankCells(std::uint8_t* row) {
    std::memset(row, ' ', sheetCols);
}

}  // namespace

void resetSheetState() {
    clearSheet();
    cursorRow = cursorCol = 0;
    screenRow = firstWindowRow;
    windowTop = 0;
    worksheet.lastRow = 0;
    initTabStops();
    penChar = drawChar = lastTyped = ' ';
    blockStartCol = blockEndCol = blockStartRow = blockEndRow = 0;
    drawMode = 0;
    savedFlag = 0;
    fileName[0] = 0;
    runFlag = 'y';
}

void showRow(int row, int onScreenRow) {
    gotoCell(onScreenRow, 0);
    putText(reinterpret_cast<const char*>(worksheet.sheet[row]));
}

void clearCells(Worksheet& ws) {
    for (auto& row : ws.sheet) {
        blankCells(row);
        row[sheetCols] = 0;
    }
}

void clearSheet() {
    clearCells(worksheet);
    insertMode = 0;
}

void initTabStops() {
    std::memcpy(tabStops, startTabStops, sizeof tabStops);
}

void putChar(std::uint8_t ch) {
    if (insertMode == 1) {
        openGap(cursorRow, cursorCol);
        showRow(cursorRow, screenRow);
    }
    worksheet.sheet[cursorRow][cursorCol] = ch;
    // After an empty file was loaded row 0 is not yet counted as used.
    if (worksheet.lastRow < 0) worksheet.lastRow = 0;
    gotoCell(screenRow, cursorCol);
    putCell(ch);
}

void deleteChar(int row, int col) {
    std::memmove(&worksheet.sheet[row][col], &worksheet.sheet[row][col + 1], sheetCols - 1 - col);
    worksheet.sheet[row][sheetCols - 1] = ' ';
}

void openGap(int row, int col) {
    std::memmove(&worksheet.sheet[row][col + 1], &worksheet.sheet[row][col], sheetCols - 1 - col);
    worksheet.sheet[row][col] = ' ';
}

void insertLine() {
    for (int row = worksheet.lastRow; row >= cursorRow; --row)
        std::memcpy(worksheet.sheet[row + 1], worksheet.sheet[row], sheetCols);
    blankCells(worksheet.sheet[cursorRow]);
    ++worksheet.lastRow;
    redrawCursorWindow();
}

void deleteLine() {
    for (int row = cursorRow; row < worksheet.lastRow; ++row)
        std::memcpy(worksheet.sheet[row], worksheet.sheet[row + 1], rowBytes);
    blankCells(worksheet.sheet[worksheet.lastRow]);
    if (worksheet.lastRow > cursorRow) {
        --worksheet.lastRow;
    } else if (cursorRow > 0) {
        if (screenRow > firstWindowRow) --screenRow;
        --worksheet.lastRow;
        --cursorRow;
    }
    redrawCursorWindow();
}

void redrawCursorWindow() {
    windowTop = static_cast<std::int16_t>(cursorRow + firstWindowRow - screenRow);
    redrawWindow(windowTop);
}

void redrawWindow(int top) {
    for (int i = 0; i < windowHeight; ++i) showRow(top + i, firstWindowRow + i);
}

void pageUp() {
    windowTop = static_cast<std::int16_t>(cursorRow + firstWindowRow - screenRow);
    if (windowTop > windowHeight) {
        windowTop -= windowHeight;
        cursorRow -= windowHeight;
    } else if (windowTop != 0) {
        windowTop = 0;
        cursorRow = static_cast<std::int16_t>(screenRow - firstWindowRow);
    } else {
        return;
    }
    redrawWindow(windowTop);
}

void pageDown() {
    windowTop = static_cast<std::int16_t>(cursorRow + firstWindowRow - screenRow);
    if (windowTop + 38 < worksheet.lastRow) {
        windowTop += windowHeight;
        cursorRow += windowHeight;
    } else if (worksheet.lastRow > 19 && worksheet.lastRow - 19 > windowTop) {
        windowTop = static_cast<std::int16_t>(worksheet.lastRow - 19);
        cursorRow = static_cast<std::int16_t>(windowTop + screenRow - firstWindowRow);
    } else {
        return;
    }
    redrawWindow(windowTop);
}

void showPosition() {
    gotoCell(4, 73);
    putText("0  0 ");
    writeNumberAt(cursorRow < 10 ? 74 : 73, cursorRow);
    writeNumberAt(cursorCol < 10 ? 77 : 76, cursorCol);
}

int nextTabStop() {
    int i = 0;
    while (tabStops[i] <= cursorCol && i < tabStopCount - 1) ++i;
    cursorCol = tabStops[i];
    return i;
}

int previousTabStop() {
    int i = tabStopCount - 1;
    while (tabStops[i] >= cursorCol && i > 0) --i;
    cursorCol = tabStops[i];
    return i;
}

int lastUsedCol(const Worksheet& ws, int row) {
    int col = sheetCols - 1;
    while (col >= 0 && ws.sheet[row][col] == ' ') --col;
    return col;
}

bool unsavedWork() {
    return savedFlag == 0 && (worksheet.lastRow >= 1 || lastUsedCol(worksheet, 0) >= 0);
}

}  // namespace kritzl
