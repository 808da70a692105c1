// Block marking and copying.
#pragma once

namespace kritzl {

void blockScreen();
void blockCopy();

}  // namespace kritzl
