// kritzl [DATEI]: the text-mode graphics editor on a Linux terminal, and
// the options that run without one.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline.h"
#include "editor.h"
#include "recovery.h"
#include "screen.h"
#include "terminal.h"
#include "ttycheck.h"

namespace {

int edit(char* program, const kritzl::Command& command) {
    const std::string refusal =
        kritzl::terminalRefusal(isatty(STDIN_FILENO), isatty(STDOUT_FILENO), std::getenv("TERM"));
    if (!refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return kritzl::exitFailure;
    }
    kritzl::useUtf8Locale();
    kritzl::TerminalDisplay terminal(kritzl::recoverUnsavedWork, command.mouse);
    kritzl::setDisplay(&terminal);
    // Start-up takes the file as the one argument after the program's name,
    // whatever options and "--" stood around it.
    const std::optional<std::string>& file = command.file;
    std::string name = file.value_or("");
    char* startArgs[] = {program, name.data(), nullptr};
    kritzl::startProgram(file ? 2 : 1, startArgs);
    kritzl::outerLoop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const kritzl::Command command = kritzl::parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (command.action != kritzl::Action::edit) return kritzl::runWithoutTerminal(command, {stdin, stdout, stderr});
    return edit(argv[0], command);
}
