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
// The worksheet saved over the file being edited, as F10 would save it,
// and the screen as it was; with no such file yet, F10's prompt. A failure
// is shown as F10 shows it and changes nothing.
void saveToEditedFile();

}  // namespace kritzl
