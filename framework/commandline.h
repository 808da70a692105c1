// The two options that a program on the layer answers before any window
// opens; every other argument is left alone, as the programs read none.
#pragma once

#include <optional>
#include <string>

// The program's name as started, without its directory.
std::string AfxProgramName(const char* argv0);

// With -h/--help or -V/--version among the arguments (the first of them counts),
// prints the usage text (string AFX_IDS_USAGE) or "NAME VERSION" on standard
// output and gives the exit status, 1 when the text could not be written;
// otherwise nothing.
std::optional<int> AfxAnswerInfoOption(int argc, char** argv);
