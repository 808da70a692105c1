// Block marking and copying.
#pragma once

namespace kritzl {

void blockScreen();
void blockCopy();

// The sheet cursor keys that the block and the tab screen share: Home, End,
// Left, Right, the editor's moves up and down (never drawing), PgUp, PgDn.
// Returns false, doing nothing, for any other extended code.
bool sheetCursorKey(int scanCode);

}  // namespace kritzl
