// The terminal's kind from STY, TMUX and the terminfo entry's name.
#include "terminalkind.h"

#include <string_view>

namespace kritzl {

namespace {

bool isSet(const char* variable) {
    return variable != nullptr && *variable != '\0';
}

}  // namespace

bool insideGnuScreen(const char* sty, const char* tmux) {
    return isSet(sty) && !isSet(tmux);
}

// xterm's entries are xterm, xterm-256color, xterm-direct and their kin.
bool xtermCompatible(const char* termName) {
    const std::string_view name = termName != nullptr ? termName : "";
    return name == "xterm" || name.starts_with("xterm-");
}

}  // namespace kritzl
