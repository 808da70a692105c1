// Program start, the outer loop and the editor screen with its key loop.
#pragma once
#include "sheet.h"

namespace kritzl {

// Start-up steps before the outer loop: every state at its start value, the
// display, the empty sheet, tab stops, and the file named on the command
// line (when exactly one was given). Tests start from here too.
// readAtStart: that file as the caller already read it (a UTF-8 run).
void startProgram(int argc, char** argv, const Worksheet* readAtStart = nullptr);
// Editor and file menu in turn until the file menu ends the program.
void outerLoop();
void editorLoop();

}  // namespace kritzl
