// The one key loop of every screen: a screen is described by its key table,
// what a key the table lacks does, and what follows each key.
#pragma once
#include <span>

#include "keys.h"
#include "screen.h"

namespace kritzl {

// Entry is KeyAction, or a screen's own row type that starts with the same
// two columns and adds more.
template <class Entry = KeyAction>
struct Screen {
    std::span<const Entry> keys;
    // A key the table lacks; nullptr: it does nothing.
    Outcome (*unbound)(Key key) = nullptr;
    // After each key, with the entry it ran (nullptr for an unbound key);
    // nullptr: nothing follows.
    void (*afterKey)(Key key, const Entry* entry) = nullptr;
};

// Reads and runs keys until one does not keep the screen; returns that one's
// outcome.
template <class Entry>
Outcome runScreen(const Screen<Entry>& screen) {
    for (;;) {
        const Key key = readKey();
        const Entry* entry = boundTo(screen.keys, key);
        Outcome outcome = Outcome::stay;
        if (entry) outcome = entry->action();
        else if (screen.unbound) outcome = screen.unbound(key);
        if (screen.afterKey) screen.afterKey(key, entry);
        if (outcome != Outcome::stay) return outcome;
    }
}

}  // namespace kritzl
