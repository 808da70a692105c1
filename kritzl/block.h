// Block marking and copying.
#pragma once
#include <span>

#include "keytable.h"

namespace kritzl {

void blockScreen();
void blockCopy();

// Reads and handles one key of the block or the tab screen, both screens
// over the sheet: a plain key by `plain`; an extended one by the cursor keys
// they share (Home, End, Left, Right, Up and Down without drawing, PgUp,
// PgDn) or else by `extended`. Then the position field and the cursor.
// Returns the key, 0 for an extended one.
int sheetScreenKey(std::span<const KeyAction> plain, std::span<const KeyAction> extended);

}  // namespace kritzl
