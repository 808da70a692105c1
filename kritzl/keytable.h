// Key bindings as tables: a screen's key loop looks its key up and runs the
// procedure bound to it.
#pragma once
#include <cstddef>

namespace kritzl {

struct KeyAction {
    int code;
    void (*action)();
};

// Runs the action bound to code; false when the table has none.
template <std::size_t n>
bool runKey(const KeyAction (&table)[n], int code) {
    for (const KeyAction& key : table) {
        if (key.code == code) {
            key.action();
            return true;
        }
    }
    return false;
}

}  // namespace kritzl
