// Program start, the outer loop and the editor screen with its key loop.
#pragma once
#include <optional>
#include <string>

#include "fileformat.h"
#include "keys.h"
#include "sheet.h"

namespace kritzl {

// Every state of the program at its start value: the screen layer, the
// worksheet, the editor, the sheet window, each screen's own state, the
// run's file format, the file being edited (none), the undo history and the
// mouse's state with its gesture.
void resetProgram();

// What the program starts with: the file named on the command line, if
// any, read by the run's format before the terminal is taken.
struct StartOptions {
    std::optional<std::string> file;
    FileRun run;         // the run's format, and the file's form once read
    Loading loaded;      // what reading the file gave
    Worksheet sheet{};   // what it read, when accepted
};
StartOptions readStart(const std::optional<std::string>& file, const FileFormat& format);
// Start-up steps before the outer loop: resetProgram, the display, and the
// start file as it was loaded, or the message of one that did not open.
// Tests start from here too.
void startProgram(const StartOptions& start = {});
// Editor and file menu in turn until the file menu ends the program.
void outerLoop();
void editorLoop();
// True when the editor's table binds key (every other key types or does nothing).
bool editorBinds(Key key);

}  // namespace kritzl
