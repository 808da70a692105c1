// The mouse on the sheet window, which the editor, the block and the tab
// screen share: a press places the cursor, a move with the button held is
// the arrow keys along the pointer's path, the button held at the window's
// edge scrolls it, the wheel moves three rows.
#pragma once
#include <vector>

#include "keys.h"
#include "sheet.h"

namespace kritzl {

// The arrow keys that take the cursor from `from` to `to` one cell at a
// time: a staircase of single steps close to the straight line.
void arrowsAlong(SheetCell from, SheetCell to, std::vector<Key>& keys);
// A press in the window puts the cursor on its cell without drawing (lastRow
// rises to it as with the arrow keys); a move or the release of the button
// held gives the arrow keys from the cursor to the pointer's cell, which the
// screen runs as its own, so that they draw where the arrows draw; a notch
// of the wheel moves the cursor three rows as stepUp and stepDown do. The
// button held on the window's bottom or top row gives Down or Up at each
// hold, so that the window scrolls on. A press outside the window is not
// taken.
bool sheetMouse(MouseEvent event, std::vector<Key>& keys);

}  // namespace kritzl
