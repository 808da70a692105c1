// kritzl [-u] [--mouse | --no-mouse] [--no-clipboard] [DATEI]: the text-mode graphics editor on a Linux terminal, and
// the options that run without one.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline.h"
#include "convert.h"
#include "editor.h"
#include "fileformat.h"
#include "language.h"
#include "recovery.h"
#include "screen.h"
#include "terminal.h"
#include "terminalkind.h"
#include "ttycheck.h"

namespace {

// A start file that is no picture (or that could not be read to its end)
// ends the start with one line and nothing shown. A file that does not open
// is the editor's to say, which then starts empty.
int refuseStart(const std::string& name, const kritzl::Loading& loaded) {
    if (loaded.refusal)
        std::fprintf(stderr, "kritzl: %s\n", kritzl::refusalLine(name, *loaded.refusal).c_str());
    else if (loaded.readFailed)
        std::fprintf(stderr, "kritzl: %s: %s\n", name.c_str(), kritzl::tr("Lesefehler"));
    else
        return 0;
    return kritzl::exitFailure;
}

int edit(const kritzl::Command& command) {
    const std::string refusal =
        kritzl::terminalRefusal(isatty(STDIN_FILENO), isatty(STDOUT_FILENO), std::getenv("TERM"));
    if (!refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return kritzl::exitFailure;
    }
    const kritzl::StartOptions start =
        kritzl::readStart(command.file, command.utf8 ? kritzl::utf8Text : kritzl::sheetFiles);
    if (start.file) {
        if (const int status = refuseStart(*start.file, start.loaded)) return status;
    }
    kritzl::useUtf8Locale();
    const bool mouse =
        kritzl::mouseWanted(command.mouse, kritzl::insideGnuScreen(std::getenv("STY")));
    kritzl::TerminalDisplay terminal(kritzl::recoverUnsavedWork, mouse, command.clipboard);
    kritzl::setDisplay(&terminal);
    kritzl::startProgram(start);
    kritzl::outerLoop();
    return 0;
}

int run(int argc, char** argv) {
    const kritzl::Command command = kritzl::parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (command.action != kritzl::Action::edit) return kritzl::runWithoutTerminal(command, {stdin, stdout, stderr});
    return edit(command);
}

}  // namespace

// Memory that runs out anywhere ends the run with one line, after the
// terminal display, if there was one, has given the terminal back; unsaved
// work goes to the recovery file, as at any other unplanned end.
int main(int argc, char** argv) {
    try {
        kritzl::chooseLanguage(kritzl::catalogDirOf(argv[0]).c_str());
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs(kritzl::tr("kritzl: zu wenig Speicher\n"), stderr);
        kritzl::recoverUnsavedWork();
        return kritzl::exitFailure;
    }
}
