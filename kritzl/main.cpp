// kritzl [FILE]: the text-mode graphics editor on a Linux terminal.
#include <unistd.h>

#include <cstdio>

#include "editor.h"
#include "screen.h"
#include "terminal.h"

int main(int argc, char** argv) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("kritzl: braucht ein Terminal\n", stderr);
        return 1;
    }
    kritzl::useUtf8Locale();
    kritzl::TerminalDisplay terminal;
    kritzl::setDisplay(&terminal);
    kritzl::startProgram(argc, argv);
    kritzl::outerLoop();
    return 0;
}
