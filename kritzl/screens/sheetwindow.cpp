// The sheet window: the rows drawn from the sheet, and the cursor's moves
// with the window scrolling and paging at its edges.
#include "sheetwindow.h"

#include <algorithm>

#include "cp437.h"
#include "language.h"

namespace kritzl {

// What it holds is told in sheetwindow.h, with its start value.
SheetWindow sheetWindow;

// Neither row is checked: row must lie within the sheet, and onScreenRow is taken as it is.
void showRow(int row, int onScreenRow) {
    gotoCell(onScreenRow, 0);
    putCells(worksheet.sheet[row], sheetCols);
}

// Reads sheet rows top to top + rows - 1, so top may be at most sheetRows - rows.
void redrawWindow(int top) {
    for (int i = 0; i < sheetWindow.rows; ++i) showRow(top + i, sheetWindow.firstRow + i);
}

namespace {

// The cursor's screen row within the window, and the window within the sheet.
void keepWindowInSheet() {
    // The cursor's sheet row stays as it is; only its screen row gives way. With firstRow 5,
    // cursorRow 2 and screenRow 10 the top would be -3; it is clamped to 0 and screenRow becomes 2
    // + 5 - 0 = 7. The clamp needs a window of no more than sheetRows rows.
    SheetWindow& window = sheetWindow;
    window.screenRow = std::clamp(window.screenRow, window.firstRow, window.bottomRow());
    const int top = std::clamp(window.topRow(), 0, sheetRows - window.rows);
    window.screenRow = editor.cursorRow + window.firstRow - top;
}

}  // namespace

void fitSheetWindow() {
    if (sheetWindow.rows == SheetWindow::rowsShown()) return;
    // The new height must be stored first, as keepWindowInSheet and the redraw both work from it.
    sheetWindow.rows = SheetWindow::rowsShown();
    keepWindowInSheet();
    redrawCursorWindow();
    showCursor();
}

void redrawCursorWindow() {
    redrawWindow(sheetWindow.topRow());
}

void showCursorRow() {
    showRow(editor.cursorRow, sheetWindow.screenRow);
}

void showCursorCell() {
    gotoCell(sheetWindow.screenRow, editor.cursorCol);
    putCell(worksheet.sheet[editor.cursorRow][editor.cursorCol]);
}

void showCursor() {
    setCursor(sheetWindow.screenRow, editor.cursorCol);
}

void showLoadedSheet(bool tooLong) {
    sheetWindow.rows = SheetWindow::rowsShown();
    clearScreen();
    // Draws from sheet row 0, whatever the cursor's place; window rows past lastRow stay as
    // clearScreen left them.
    for (int row = 0; row < sheetWindow.rows && row <= worksheet.lastRow; ++row) showRow(row, sheetWindow.firstRow + row);
    if (!tooLong) return;
    setAttr(attrInverse);
    gotoCell(sheetWindow.firstRow, 21);
    putText(toCp437(tr("****** Datei zu groß (max. 1 Seite!) ******")).c_str());
    setAttr(attrNormal);
}

void stepDown() {
    if (editor.cursorRow == sheetRows - 1) return;
    ++editor.cursorRow;
    if (sheetWindow.screenRow == sheetWindow.bottomRow()) {
        scrollUp(sheetWindow.rect(), 1, attrNormal);
        // Tested before lastRow is raised below: a row the sheet did not reach until now is not
        // drawn, and the line the scroll opened stays.
        if (editor.cursorRow <= worksheet.lastRow) showCursorRow();
    } else {
        ++sheetWindow.screenRow;
    }
    if (editor.cursorRow > worksheet.lastRow) worksheet.lastRow = editor.cursorRow;
}

void stepUp() {
    if (editor.cursorRow == 0) return;
    --editor.cursorRow;
    if (sheetWindow.screenRow == sheetWindow.firstRow) {
        scrollDown(sheetWindow.rect(), 1, attrNormal);
        showCursorRow();
    } else {
        --sheetWindow.screenRow;
    }
}

// Changing cursorRow while screenRow stays moves the window's top by the same amount. With 20
// rows, top 30 goes to 10, and top 15 goes to 0 with the cursor on the same screen row. At top 0
// neither window nor cursor moves.
void pageUp() {
    const int rows = sheetWindow.rows;
    const int top = sheetWindow.topRow();
    if (top > rows) {
        editor.cursorRow = static_cast<std::int16_t>(editor.cursorRow - rows);
    } else if (top != 0) {
        editor.cursorRow = static_cast<std::int16_t>(sheetWindow.screenRow - sheetWindow.firstRow);
    } else {
        return;
    }
    redrawCursorWindow();
}

// A page down goes a whole page when the new page ends at or above lastRow,
// else to the page whose bottom row is lastRow.
void pageDown() {
    const int rows = sheetWindow.rows;
    const int top = sheetWindow.topRow();
    // With 20 rows and lastRow 99 this is 80. Top 60 passes the first test (98 < 99) and moves to
    // 80; top 61 fails it and takes the second branch, also to 80; at 80 nothing happens. A sheet
    // shorter than the window gives a negative value and does not page.
    const int lastPageTop = worksheet.lastRow - (rows - 1);
    if (top + 2 * (rows - 1) < worksheet.lastRow) {
        editor.cursorRow = static_cast<std::int16_t>(editor.cursorRow + rows);
    } else if (lastPageTop > 0 && lastPageTop > top) {
        editor.cursorRow = static_cast<std::int16_t>(lastPageTop + sheetWindow.screenRow - sheetWindow.firstRow);
    } else {
        return;
    }
    redrawCursorWindow();
}

// A screen row outside the window gives the sheet row that would lie there, so a drag one row
// above it yields topRow() - 1 and the resulting arrows scroll.
SheetCell sheetCellAt(int screenRow, int screenCol) {
    return {std::clamp(sheetWindow.topRow() + screenRow - sheetWindow.firstRow, 0, sheetRows - 1),
            std::clamp(screenCol, 0, sheetCols - 1)};
}

void cursorToScreenCell(int screenRow, int screenCol) {
    // The cell is worked out before the cursor changes, because the window's top follows from
    // cursorRow and screenRow together. screenRow is stored unclamped, so callers must pass a row
    // inside the window, as sheetMouse checks for a press.
    const SheetCell cell = sheetCellAt(screenRow, screenCol);
    editor.cursorRow = static_cast<std::int16_t>(cell.row);
    editor.cursorCol = static_cast<std::int16_t>(cell.col);
    sheetWindow.screenRow = screenRow;
    if (editor.cursorRow > worksheet.lastRow) worksheet.lastRow = editor.cursorRow;
}

void placeCursor(CursorPlace place) {
    const int top = sheetWindow.topRow();
    editor.cursorRow = place.row;
    editor.cursorCol = place.col;
    const bool inWindow = place.row >= top && place.row < top + sheetWindow.rows;
    // A place already in view leaves the window where it is: with top 10 and firstRow 5, row 14
    // gets screen row 9. Nothing is drawn here.
    sheetWindow.screenRow = inWindow ? place.row - top + sheetWindow.firstRow : place.windowRow;
    // The window may have been higher when the cursor stood there.
    keepWindowInSheet();
}

void cursorDownTo(SheetCell cell) {
    // Uses the old cursorRow, so it must precede the assignment below. With bottom row 24, going 5
    // rows down from screen row 22 stops at 24 and the window's top advances by 3; drawing that is
    // left to the caller.
    sheetWindow.screenRow = std::min(sheetWindow.bottomRow(), sheetWindow.screenRow + cell.row - editor.cursorRow);
    editor.cursorRow = static_cast<std::int16_t>(cell.row);
    editor.cursorCol = static_cast<std::int16_t>(cell.col);
}

// Adjusts the screen row alone, for a cursorRow already lowered by one. On the window's first row
// it stays, which moves the window's top up a row instead.
void cursorWentUp() {
    if (sheetWindow.screenRow > sheetWindow.firstRow) --sheetWindow.screenRow;
}

}  // namespace kritzl
