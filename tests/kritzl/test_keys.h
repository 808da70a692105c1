// The keys as the tests queue them for the scripted display (plain codes,
// ext(scan) for extended keys), by the names the menus give them, a list of
// keys queued at once, and the editor run on a list of keys and left with ESC.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "editor.h"
#include "keys.h"
#include "scripted_display.h"

namespace kritzl::test {

inline constexpr int backspace = 8, tab = 9, enter = 13, esc = 27;
inline constexpr int f1 = ext(keyF1), f2 = ext(keyF2), f8 = ext(keyF8), f10 = ext(keyF10);
inline constexpr int up = ext(keyUp), down = ext(keyDown), left = ext(keyLeft), right = ext(keyRight);
inline constexpr int pgUp = ext(keyPgUp), pgDn = ext(keyPgDn);
inline constexpr int altF2 = ext(keyAltF2), altF8 = ext(keyAltF8), altF10 = ext(keyAltF10), ctrlF10 = ext(keyCtrlF10);
inline constexpr int altZ = ext(keyAltZ), altY = ext(keyAltY);

using Keys = std::vector<ScriptInput>;

inline void queue(const Keys& codes) {
    script().queued.insert(script().queued.end(), codes.begin(), codes.end());
}

// The editor from the keys queued so far and these, then ESC; every key is
// read.
inline void runEditor(const Keys& codes = {}) {
    queue(codes);
    queue({esc});
    editorLoop();
    EXPECT_EQ(keysLeft(), 0u);
}

}  // namespace kritzl::test
