// The terminal's kind from STY and the terminfo entry's name.
#include "terminalkind.h"

#include <string_view>

namespace kritzl {

bool insideGnuScreen(const char* sty) {
    return sty != nullptr && *sty != '\0';
}

// xterm's entries are xterm, xterm-256color, xterm-direct and their kin.
bool xtermCompatible(const char* termName) {
    const std::string_view name = termName != nullptr ? termName : "";
    return name == "xterm" || name.starts_with("xterm-");
}

}  // namespace kritzl
