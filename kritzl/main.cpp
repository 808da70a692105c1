// kritzl [-u] [--no-mouse] [DATEI]: the text-mode graphics editor on a Linux terminal, and
// the options that run without one.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline.h"
#include "convert.h"
#include "editor.h"
#include "recovery.h"
#include "screen.h"
#include "sheetfile.h"
#include "terminal.h"
#include "ttycheck.h"
#include "utf8run.h"

namespace {

// The command-line file of a UTF-8 run, read before the terminal is taken:
// a file that is no such picture ends the start with one line and nothing
// shown. A file that does not open is left to the editor, which starts
// empty as it does without -u.
int readStartFile(const std::string& name, std::optional<kritzl::Worksheet>& sheet) {
    std::FILE* file = kritzl::openForReading(name.c_str());
    if (file == nullptr) return 0;
    kritzl::Worksheet read;
    const kritzl::Utf8Reading reading = kritzl::readUtf8File(file, read);
    std::fclose(file);
    if (reading.refusal) {
        std::fprintf(stderr, "kritzl: %s\n", kritzl::refusalLine(name, *reading.refusal).c_str());
        return kritzl::exitFailure;
    }
    if (reading.readFailed) {
        std::fprintf(stderr, "kritzl: %s: Lesefehler\n", name.c_str());
        return kritzl::exitFailure;
    }
    kritzl::editedForm = reading.form;
    sheet = read;
    return 0;
}

int edit(char* program, const kritzl::Command& command) {
    const std::string refusal =
        kritzl::terminalRefusal(isatty(STDIN_FILENO), isatty(STDOUT_FILENO), std::getenv("TERM"));
    if (!refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return kritzl::exitFailure;
    }
    kritzl::utf8Files = command.utf8;
    std::optional<kritzl::Worksheet> readAtStart;
    if (command.utf8 && command.file) {
        if (const int status = readStartFile(*command.file, readAtStart)) return status;
    }
    kritzl::useUtf8Locale();
    kritzl::TerminalDisplay terminal(kritzl::recoverUnsavedWork, command.mouse);
    kritzl::setDisplay(&terminal);
    // Start-up takes the file as the one argument after the program's name,
    // whatever options and "--" stood around it.
    std::string name = command.file.value_or("");
    char* startArgs[] = {program, name.data(), nullptr};
    kritzl::startProgram(command.file ? 2 : 1, startArgs, readAtStart ? &*readAtStart : nullptr);
    kritzl::outerLoop();
    return 0;
}

int run(int argc, char** argv) {
    const kritzl::Command command = kritzl::parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (command.action != kritzl::Action::edit) return kritzl::runWithoutTerminal(command, {stdin, stdout, stderr});
    return edit(argv[0], command);
}

}  // namespace

// Memory that runs out anywhere ends the run with one line, after the
// terminal display, if there was one, has given the terminal back; unsaved
// work goes to the recovery file, as at any other unplanned end.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("kritzl: zu wenig Speicher\n", stderr);
        kritzl::recoverUnsavedWork();
        return kritzl::exitFailure;
    }
}
