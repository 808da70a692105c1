// The file menu: save, append, load, new worksheet, end.
#pragma once

namespace kritzl {

// True when the editor goes on; false when the user ends the program.
bool fileMenu();

}  // namespace kritzl
