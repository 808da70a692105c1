// The sheet window below the key menu, which the editor, the block and the
// tab screen share: the screen row that shows the cursor, the sheet rows
// drawn into it, the cursor's moves that scroll and page it, and the sheet
// cell under a screen cell.
#pragma once
#include <cstdint>

#include "screen.h"
#include "sheet.h"
#include "undo.h"

namespace kritzl {

// The window's place on the screen and where in it the cursor stands; the
// rest follows from the cursor's sheet row. At its start value as declared.
struct SheetWindow {
    // Its screen rows: the first below the key menu, and how many: down to
    // the last row the display shows.
    static constexpr int firstRow = 5;
    static int rowsShown() { return shownRows() - firstRow; }
    int rows = rowsShown();
    int screenRow = firstRow;  // the screen row that shows the cursor's sheet row

    int bottomRow() const { return firstRow + rows - 1; }
    Rect rect() const { return {firstRow, 0, static_cast<std::int16_t>(bottomRow()), screenCols - 1}; }
    // The sheet row shown on the window's first row.
    int topRow() const { return editor.cursorRow + firstRow - screenRow; }
};

extern SheetWindow sheetWindow;

// Sheet row `row` written across screen row `onScreenRow`.
void showRow(int row, int onScreenRow);
// The window from sheet row `top`.
void redrawWindow(int top);
// The window as high as the display shows it now: the cursor stays on its
// sheet row, and the window shows it; drawn again when its height changed.
void fitSheetWindow();
// The window drawn again around the cursor, from its top row.
void redrawCursorWindow();
// The cursor's sheet row written across its screen row; its one cell; the
// hardware cursor on it.
void showCursorRow();
void showCursorCell();
void showCursor();
// A sheet just loaded, on a cleared screen: its first rows in the window,
// and the notice of a file too long for the sheet.
void showLoadedSheet(bool tooLong);

// The one-row cursor moves: nothing at the sheet's edge, and the window
// scrolls at its edge. Moving down past lastRow raises it.
void stepDown();
void stepUp();
// The window a page up or down, the cursor on the same screen row; at the
// sheet's top or below its last used row nothing happens.
void pageUp();
void pageDown();

// The sheet cell under a screen cell, as if the window went on above its
// top row (the key menu) and below its bottom; within the sheet.
SheetCell sheetCellAt(int screenRow, int screenCol);
// The cursor on the sheet cell under a window cell (lastRow rises to it as
// with the arrow keys); the window stays.
void cursorToScreenCell(int screenRow, int screenCol);
// The cursor at a place that undo or redo gives back; the window stays
// where it is when the place is in it, and is otherwise where it was when
// the cursor stood there.
void placeCursor(CursorPlace place);
// The cursor on a cell at or below its row; the window where as many Down
// keys would leave it, nothing drawn.
void cursorDownTo(SheetCell cell);
// The row under the cursor went and the cursor went up with it: it keeps
// its screen row at the window's top, else goes up one.
void cursorWentUp();

}  // namespace kritzl
