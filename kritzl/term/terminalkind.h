// What kind of terminal the editor runs on, as far as it changes what the
// editor asks of it: read from the environment and the terminfo name alone.
#pragma once

namespace kritzl {

// Inside GNU screen, which sets STY: screen holds a lone ESC back while its
// window tracks the mouse, also for a tmux inside it, which passes the mouse
// modes on; and a screen inside tmux leaves TMUX set.
bool insideGnuScreen(const char* sty);

// A terminal whose terminfo entry is one of xterm's: it takes xterm's
// private modes and can save and restore them.
bool xtermCompatible(const char* termName);

}  // namespace kritzl
