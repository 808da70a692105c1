// What kind of terminal the editor runs on, as far as it changes what the
// editor asks of it: read from the environment and the terminfo name alone.
#pragma once

namespace kritzl {

// Inside GNU screen (it sets STY) and not in a tmux started within it (tmux
// sets TMUX): screen holds a lone ESC back while the window tracks the mouse.
bool insideGnuScreen(const char* sty, const char* tmux);

// A terminal whose terminfo entry is one of xterm's: it takes xterm's
// private modes and can save and restore them.
bool xtermCompatible(const char* termName);

}  // namespace kritzl
