// Program start, the outer loop and the editor screen with its key loop.
#pragma once
#include "screen.h"

namespace kritzl {

// The editor screen, which the block and tab screens reuse and whose frame
// the file menu takes too: the key menu above, the sheet window below it.
constexpr Rect keyMenuRect{0, 0, 4, 79};
constexpr Rect sheetWindowRect{5, 0, 24, 79};

// Writes a screen's key menu, the three interior rows as one text, in
// inverse video into the frame; the attribute is normal afterwards.
void showKeyMenuText(const char* text);

// Start-up steps before the outer loop: display, empty sheet, tab stops,
// and the file named on the command line (when exactly one was given).
void startProgram(int argc, char** argv);
// Editor and file menu in turn until the file menu ends the program.
void outerLoop();
void editorLoop();
// The editor's one-row cursor moves, which the block and tab screens share:
// nothing at the sheet's edge, and the window scrolls at its edge.
void stepDown();
void stepUp();

}  // namespace kritzl
