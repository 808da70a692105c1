// The double-line box that the end-to-end tests draw: from screen row 6,
// column 1, three cells wide and high.
#pragma once
#include "terminal_session.h"

namespace kritzl::e2e {

inline void press(TerminalSession& s, VTermKey key, int times = 1) {
    for (int i = 0; i < times; ++i) s.key(key);
}

inline bool boxShown(const TerminalSession& s) {
    return s.text(6, 1, 3) == "╔═╗" && s.text(7, 1, 3) == "║ ║" && s.text(8, 1, 3) == "╚═╝";
}

// With the double-line pen around, ending one step right of the first cell,
// which by then has a line below; drawing stays on.
inline void drawBox(TerminalSession& s) {
    press(s, VTERM_KEY_DOWN);
    press(s, VTERM_KEY_RIGHT);
    s.key(VTERM_KEY_FUNCTION(4));
    press(s, VTERM_KEY_RIGHT, 2);
    press(s, VTERM_KEY_DOWN, 2);
    press(s, VTERM_KEY_LEFT, 2);
    press(s, VTERM_KEY_UP, 2);
    press(s, VTERM_KEY_RIGHT);
}

}  // namespace kritzl::e2e
