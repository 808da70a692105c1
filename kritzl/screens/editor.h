// Program start, the outer loop and the editor screen with its key loop.
#pragma once
#include "keys.h"
#include "sheet.h"

namespace kritzl {

// Every state of the program at its start value: the screen layer, the
// worksheet, the editor, the sheet window, each screen's own state, the undo
// history and the mouse's state with its gesture.
void resetProgram();
// Start-up steps before the outer loop: resetProgram, the display, and the
// file named on the command line (when exactly one was given). Tests start
// from here too. readAtStart: that file as the caller already read it (a
// UTF-8 run).
void startProgram(int argc, char** argv, const Worksheet* readAtStart = nullptr);
// Editor and file menu in turn until the file menu ends the program.
void outerLoop();
void editorLoop();
// True when the editor's table binds key (every other key types or does nothing).
bool editorBinds(Key key);

}  // namespace kritzl
