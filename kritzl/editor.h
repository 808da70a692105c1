// Program start, the outer loop and the editor screen with its key loop.
#pragma once

namespace kritzl {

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
