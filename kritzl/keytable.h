// Key bindings as tables: a screen's key loop looks its key up and runs the
// procedure bound to it.
#pragma once
#include <span>

namespace kritzl {

struct KeyAction {
    int code;
    void (*action)();
};

// Runs the action bound to code; false when the table has none.
inline bool runKey(std::span<const KeyAction> table, int code) {
    for (const KeyAction& key : table) {
        if (key.code == code) {
            key.action();
            return true;
        }
    }
    return false;
}

}  // namespace kritzl
