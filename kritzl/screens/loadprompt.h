// Loading and merging a prompted file by the run's format, with the German
// message of one that did not open or is no picture.
#pragma once
#include <functional>
#include <string>

#include "fileformat.h"

namespace kritzl {

// The message of a loading that was not accepted, in CP437 for the name
// window: a file that did not open, what a text is not, with the line and,
// where they fit, the column that decided it and the character and reason,
// or a read failure. Empty for an accepted loading.
std::string loadingMessage(const Loading& loading);

// A sheet file loaded that reads as a UTF-8 picture: the hint that -u shows
// it as drawn, on the sheet window's first row (below a cut file's warning).
void showUtf8Hint(const Loading& loading);

// promptFileToUse with `load` on the prompted name; a loading not accepted
// shows its message in the name window. What the loading gave.
Loading promptLoad(char* name, const std::function<Loading(const char* path)>& load);

}  // namespace kritzl
