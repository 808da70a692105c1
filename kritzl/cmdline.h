// The command line: kritzl [DATEI], the options that need no terminal, and
// the texts that tell how to call the program.
#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kritzl {

constexpr int exitFailure = 1;  // a file or the terminal would not do
constexpr int exitUsage = 2;    // the command line itself was wrong

enum class Action { edit, help, version, toUtf8, fromUtf8, usageError };

struct Command {
    Action action = Action::edit;
    std::optional<std::string> file;    // DATEI or TEXTDATEI; "-" reads standard input
    std::optional<std::string> output;  // -o AUSGABE, else standard output
    std::string error;                  // German, for Action::usageError
};

// The arguments after the program's name, read left to right: -h and -V act
// where they stand, "--" makes every later argument a file name.
Command parseCommandLine(const std::vector<std::string_view>& args);

// The program's standard streams, which tests replace with files.
struct Streams {
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;
};

// Everything but Action::edit, answered without a terminal: the usage text,
// the version, a usage error (its line and the usage line on err), or a
// conversion. Returns the exit status.
int runWithoutTerminal(const Command& command, Streams streams);

}  // namespace kritzl
