// The file menu: save, append, load, new worksheet, end.
#pragma once

namespace kritzl {

void fileMenu();

}  // namespace kritzl
