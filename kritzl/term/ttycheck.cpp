// The terminal's terminfo entry looked up without initscr, which would
// print its own English error and end the program, or take a screen it
// cannot drive.
#include "ttycheck.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include "language.h"

namespace kritzl {

namespace {

// "unknown" when the entry is missing, "noDatabase" when terminfo itself is.
enum class Lookup { found, unknown, noDatabase };

// Loads the entry as the current terminal; setupterm with an error
// out-parameter reports instead of printing.
Lookup lookUp(const char* term) {
    int error = 0;
    if (setupterm(term, STDOUT_FILENO, &error) == OK) return Lookup::found;
    return error == 0 ? Lookup::unknown : Lookup::noDatabase;
}

bool canAddressCursor() {
    const char* cup = tigetstr("cup");
    return cup != nullptr && cup != reinterpret_cast<char*>(-1);
}

}  // namespace

std::string terminalRefusal(bool inputIsTerminal, bool outputIsTerminal, const char* term) {
    if (!inputIsTerminal || !outputIsTerminal)
        return tr("kritzl: braucht ein Terminal als Standardeingabe und -ausgabe");
    if (term == nullptr || *term == '\0') return tr("kritzl: TERM ist nicht gesetzt, der Terminaltyp ist unbekannt");
    switch (lookUp(term)) {
    case Lookup::unknown:
        return printed(tr("kritzl: Terminaltyp %s ist in terminfo nicht bekannt"), quoted(term).c_str());
    case Lookup::noDatabase:
        return printed(tr("kritzl: keine terminfo-Datenbank gefunden (Terminaltyp %s)"), quoted(term).c_str());
    case Lookup::found:
        break;
    }
    const bool addressable = canAddressCursor();
    del_curterm(cur_term);
    if (!addressable) return printed(tr("kritzl: Terminal %s kann den Cursor nicht frei setzen"), quoted(term).c_str());
    return {};
}

}  // namespace kritzl
