// The worksheet, the editor state, and the operations that change rows and
// map the sheet onto the 20-row window.
#include "sheet.h"

#include <cstdio>
#include <cstring>

#include "screen.h"

namespace kritzl {

// What each holds is told in sheet.h, with its start value.
Worksheet worksheet;
EditorState editor;

namespace {

constexpr int firstWindowRow = 5;
constexpr int windowHeight = 20;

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
    editor.insertMode = false;
}

void putChar(std::uint8_t ch) {
    if (editor.insertMode) {
        openGap(editor.cursorRow, editor.cursorCol);
        showRow(editor.cursorRow, editor.screenRow);
    }
    worksheet.sheet[editor.cursorRow][editor.cursorCol] = ch;
    // After an empty file was loaded row 0 is not yet counted as used.
    if (worksheet.lastRow < 0) worksheet.lastRow = 0;
    gotoCell(editor.screenRow, editor.cursorCol);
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
    for (int row = worksheet.lastRow; row >= editor.cursorRow; --row)
        std::memcpy(worksheet.sheet[row + 1], worksheet.sheet[row], sheetCols);
    blankCells(worksheet.sheet[editor.cursorRow]);
    ++worksheet.lastRow;
    redrawCursorWindow();
}

void deleteLine() {
    for (int row = editor.cursorRow; row < worksheet.lastRow; ++row)
        std::memcpy(worksheet.sheet[row], worksheet.sheet[row + 1], rowBytes);
    blankCells(worksheet.sheet[worksheet.lastRow]);
    if (worksheet.lastRow > editor.cursorRow) {
        --worksheet.lastRow;
    } else if (editor.cursorRow > 0) {
        if (editor.screenRow > firstWindowRow) --editor.screenRow;
        --worksheet.lastRow;
        --editor.cursorRow;
    }
    redrawCursorWindow();
}

void redrawCursorWindow() {
    editor.windowTop = static_cast<std::int16_t>(editor.cursorRow + firstWindowRow - editor.screenRow);
    redrawWindow(editor.windowTop);
}

void redrawWindow(int top) {
    for (int i = 0; i < windowHeight; ++i) showRow(top + i, firstWindowRow + i);
}

void pageUp() {
    editor.windowTop = static_cast<std::int16_t>(editor.cursorRow + firstWindowRow - editor.screenRow);
    if (editor.windowTop > windowHeight) {
        editor.windowTop -= windowHeight;
        editor.cursorRow -= windowHeight;
    } else if (editor.windowTop != 0) {
        editor.windowTop = 0;
        editor.cursorRow = static_cast<std::int16_t>(editor.screenRow - firstWindowRow);
    } else {
        return;
    }
    redrawWindow(editor.windowTop);
}

void pageDown() {
    editor.windowTop = static_cast<std::int16_t>(editor.cursorRow + firstWindowRow - editor.screenRow);
    if (editor.windowTop + 38 < worksheet.lastRow) {
        editor.windowTop += windowHeight;
        editor.cursorRow += windowHeight;
    } else if (worksheet.lastRow > 19 && worksheet.lastRow - 19 > editor.windowTop) {
        editor.windowTop = static_cast<std::int16_t>(worksheet.lastRow - 19);
        editor.cursorRow = static_cast<std::int16_t>(editor.windowTop + editor.screenRow - firstWindowRow);
    } else {
        return;
    }
    redrawWindow(editor.windowTop);
}

void showPosition() {
    gotoCell(4, 73);
    putText("0  0 ");
    writeNumberAt(editor.cursorRow < 10 ? 74 : 73, editor.cursorRow);
    writeNumberAt(editor.cursorCol < 10 ? 77 : 76, editor.cursorCol);
}

int nextTabStop() {
    int i = 0;
    while (editor.tabStops[i] <= editor.cursorCol && i < tabStopCount - 1) ++i;
    editor.cursorCol = editor.tabStops[i];
    return i;
}

int previousTabStop() {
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
