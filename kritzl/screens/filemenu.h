// The file menu: save, append, load, new worksheet, end.
#pragma once
#include <span>

#include "keys.h"
#include "menu.h"

namespace kritzl {

// True when the editor goes on; false when the user ends the program.
bool fileMenu();
// The menu's items as drawn, and whether the menu binds a key.
std::span<const MenuItem> fileMenuItems();
bool fileMenuBinds(Key key);

}  // namespace kritzl
