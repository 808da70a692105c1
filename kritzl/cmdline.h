// The command line: kritzl [DATEI], the options that need no terminal, and
// the texts that tell how to call the program.
#pragma once
#include <string_view>
#include <vector>

#include "command.h"

namespace kritzl {

// The arguments after the program's name, read left to right: -h and -V act
// where they stand, "--" makes every later argument a file name.
Command parseCommandLine(const std::vector<std::string_view>& args);

// Whether the editor asks for mouse reports: as --mouse or --no-mouse says,
// and without either everywhere but in GNU screen, where ESC must act at once.
bool mouseWanted(MouseUse use, bool inGnuScreen);

// Everything but Action::edit, answered without a terminal: the usage text,
// the version, a usage error (its line and the usage line on err), or a
// conversion. Returns the exit status.
int runWithoutTerminal(const Command& command, Streams streams);

}  // namespace kritzl
