// The one key loop of every screen: a screen is described by its key table,
// what a key the table lacks does, what follows each key, its labels, which
// the mouse clicks as their keys, and what the mouse does on its own area.
#pragma once
#include <span>
#include <vector>

#include "clicks.h"
#include "keys.h"
#include "menu.h"
#include "screen.h"

namespace kritzl {

// Entry is KeyAction, or a screen's own row type that starts with the same
// two columns and adds more.
template <class Entry = KeyAction>
struct Screen {
    std::span<const Entry> keys;
    // A key the table lacks; nullptr: it does nothing.
    Outcome (*unbound)(Key key) = nullptr;
    // After each key, with the entry it ran (nullptr for an unbound key or a
    // mouse event the screen took); nullptr: nothing follows.
    void (*afterKey)(Key key, const Entry* entry) = nullptr;
    // The labels shown now; nullptr: none.
    std::span<const MenuItem> (*labels)() = nullptr;
    // A mouse event for the screen's own area: false when the screen does
    // not take it; else it has acted, and `keys` holds the keys it stands
    // for, which run next as if typed. nullptr: the screen takes none.
    bool (*mouse)(MouseEvent event, std::vector<Key>& keys) = nullptr;
};

template <class Entry>
Outcome runKeyOn(const Screen<Entry>& screen, Key key) {
    const Entry* entry = boundTo(screen.keys, key);
    Outcome outcome = Outcome::stay;
    if (entry) outcome = entry->action();
    else if (screen.unbound) outcome = screen.unbound(key);
    if (screen.afterKey) screen.afterKey(key, entry);
    return outcome;
}

// A click on a label runs its key; an event the screen takes runs the keys
// it stands for, then what follows a key.
template <class Entry>
Outcome runMouseOn(const Screen<Entry>& screen, MouseEvent event) {
    const MouseRoute route = routeMouse(screen.labels ? screen.labels() : std::span<const MenuItem>{}, event);
    if (route.to == MouseRoute::To::label) return runKeyOn(screen, route.key);
    if (route.to == MouseRoute::To::nothing) return Outcome::stay;
    std::vector<Key> keys;
    if (!screen.mouse || !screen.mouse(event, keys)) {
        dropGesture();
        return Outcome::stay;
    }
    for (Key key : keys)
        if (const Outcome outcome = runKeyOn(screen, key); outcome != Outcome::stay) return outcome;
    if (screen.afterKey) screen.afterKey(mouseKey(event), nullptr);
    return Outcome::stay;
}

// Reads and runs keys until one does not keep the screen; returns that one's
// outcome.
template <class Entry>
Outcome runScreen(const Screen<Entry>& screen) {
    const int outer = enterMouseScreen();
    Outcome outcome = Outcome::stay;
    while (outcome == Outcome::stay) {
        const Key key = readKey();
        const auto event = mouseEvent(key);
        outcome = event ? runMouseOn(screen, *event) : runKeyOn(screen, key);
    }
    leaveMouseScreen(outer);
    return outcome;
}

}  // namespace kritzl
