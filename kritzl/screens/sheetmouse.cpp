// The sheet window's mouse: the cell under the pointer, the staircase of
// arrow keys to it, the cursor placed by a press and moved by the wheel.
#include "sheetmouse.h"

#include <cstdlib>

#include "clicks.h"
#include "sheet.h"
#include "sheetwindow.h"

namespace kritzl {

namespace {

constexpr int wheelRows = 3;

bool pointerMovedTo(MouseEvent event) {
    CursorPos& pointer = currentGesture().pointer;
    const bool moved = event.row != pointer.row || event.col != pointer.col;
    pointer = {event.row, event.col};
    return moved;
}

void wheel(void (*step)()) {
    for (int i = 0; i < wheelRows; ++i) step();
}

SheetCell cursorCell() { return {editor.cursorRow, editor.cursorCol}; }

// The button held on the window's bottom row scrolls on a row as Down
// would, on its top row (or the menu above) as Up would.
void holdAtEdge(int row, std::vector<Key>& keys) {
    if (row >= sheetWindow.bottomRow()) keys.push_back(extended(keyDown));
    else if (row <= sheetWindow.firstRow) keys.push_back(extended(keyUp));
}

}  // namespace

// Each step goes the way that lags behind the line more: a column step
// while the columns done, measured at the step's middle, are the smaller
// share of all columns than the rows done of all rows.
void arrowsAlong(SheetCell from, SheetCell to, std::vector<Key>& keys) {
    const int rows = std::abs(to.row - from.row), cols = std::abs(to.col - from.col);
    const Key rowKey = extended(to.row > from.row ? keyDown : keyUp);
    const Key colKey = extended(to.col > from.col ? keyRight : keyLeft);
    for (int rowsDone = 0, colsDone = 0; rowsDone < rows || colsDone < cols;) {
        if ((2 * colsDone + 1) * rows < (2 * rowsDone + 1) * cols) {
            keys.push_back(colKey);
            ++colsDone;
        } else {
            keys.push_back(rowKey);
            ++rowsDone;
        }
    }
}

bool sheetMouse(MouseEvent event, std::vector<Key>& keys) {
    switch (event.kind) {
    case MouseEvent::Kind::press:
        if (event.row < sheetWindow.firstRow || event.row > sheetWindow.bottomRow()) return false;
        pointerMovedTo(event);
        cursorToScreenCell(event.row, event.col);
        break;
    case MouseEvent::Kind::drag:
    case MouseEvent::Kind::release:
        if (pointerMovedTo(event)) arrowsAlong(cursorCell(), sheetCellAt(event.row, event.col), keys);
        break;
    case MouseEvent::Kind::hold: holdAtEdge(event.row, keys); break;
    case MouseEvent::Kind::wheelUp: wheel(stepUp); break;
    case MouseEvent::Kind::wheelDown: wheel(stepDown); break;
    }
    return true;
}

}  // namespace kritzl
