// Block marking and copying.
#pragma once
#include <span>

#include "keys.h"
#include "menu.h"
#include "sheetmouse.h"

namespace kritzl {

// The block screen; it gives the editor's key menu back when it ends.
void blockScreen();
// The block screen's key menu as drawn, and whether the screen binds a key.
std::span<const MenuItem> blockMenuItems();
bool blockScreenBinds(Key key);
// Alt+F8 in the editor and in the block screen: blockCopy, then the window
// drawn again around the cursor.
void copyBlockHere();
enum class Corner { start, end };

// The block screen's own state, at its start value as declared.
struct BlockScreenState {
    Corner nextCorner = Corner::start;  // the corner that the next Enter marks
};
extern BlockScreenState blockScreenState;

}  // namespace kritzl
