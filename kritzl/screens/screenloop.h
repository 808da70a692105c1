// The one input loop of every screen and its words: what an action tells
// the loop, the tables that bind keys to actions, and a screen described by
// its key table, what a key the table lacks does, what follows each input,
// its labels, which the mouse clicks as their keys, what the mouse does on
// its own area, and what a paste does.
#pragma once
#include <cstddef>
#include <span>
#include <variant>
#include <vector>

#include "clicks.h"
#include "keys.h"
#include "menu.h"
#include "screen.h"

namespace kritzl {

// What an action tells the loop of its screen: go on, leave the screen, or
// leave it and end the program.
enum class Outcome { stay, leave, quit };

struct KeyAction {
    Key key;
    Outcome (*action)();
};

// An action that runs `procedure` (whatever it returns) and keeps the screen.
template <auto procedure>
Outcome stays() {
    procedure();
    return Outcome::stay;
}

inline Outcome leave() { return Outcome::leave; }

// The entry of the table bound to key; nullptr when the table has none.
// Entry is KeyAction or a table row with more columns after those two.
template <class Entry>
const Entry* boundTo(std::span<const Entry> table, Key key) {
    for (const Entry& entry : table)
        if (entry.key == key) return &entry;
    return nullptr;
}

template <class Entry, std::size_t size>
const Entry* boundTo(const Entry (&table)[size], Key key) {
    return boundTo(std::span<const Entry>(table), key);
}

// Runs the action bound to key; a key the table lacks keeps the screen.
inline Outcome runKey(std::span<const KeyAction> table, Key key) {
    const KeyAction* entry = boundTo(table, key);
    return entry ? entry->action() : Outcome::stay;
}

// Entry is KeyAction, or a screen's own row type that starts with the same
// two columns and adds more.
template <class Entry = KeyAction>
struct Screen {
    std::span<const Entry> keys;
    // A key the table lacks; nullptr: it does nothing.
    Outcome (*unbound)(Key key) = nullptr;
    // After each input, with the entry it ran (nullptr for an unbound key or
    // a mouse event the screen took): a key as read or as a label's click
    // gives it, or the mouse event after the keys it stood for ran.
    // nullptr: nothing follows.
    void (*afterInput)(const Input& input, const Entry* entry) = nullptr;
    // The labels shown now; nullptr: none.
    std::span<const MenuItem> (*labels)() = nullptr;
    // A mouse event for the screen's own area: false when the screen does
    // not take it; else it has acted, and `keys` holds the keys it stands
    // for, which run next as if typed. nullptr: the screen takes none.
    bool (*mouse)(MouseEvent event, std::vector<Key>& keys) = nullptr;
    // What the screen does when the display shows another number of rows
    // while it reads keys; nullptr: nothing.
    ResizeHook resized = nullptr;
    // Pasted text, which is never keys; nullptr: a paste does nothing.
    void (*paste)(const Paste& paste) = nullptr;
};

template <class Entry>
Outcome runKeyOn(const Screen<Entry>& screen, Key key) {
    const Entry* entry = boundTo(screen.keys, key);
    Outcome outcome = Outcome::stay;
    if (entry) outcome = entry->action();
    else if (screen.unbound) outcome = screen.unbound(key);
    if (screen.afterInput) screen.afterInput(Input{key}, entry);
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
    if (screen.afterInput) screen.afterInput(Input{event}, nullptr);
    return Outcome::stay;
}

// A paste keeps the screen, whatever it does.
template <class Entry>
void runPasteOn(const Screen<Entry>& screen, const Paste& paste) {
    if (!screen.paste) return;
    screen.paste(paste);
    if (screen.afterInput) screen.afterInput(Input{paste}, nullptr);
}

// Reads and runs inputs until one does not keep the screen; returns that
// one's outcome.
template <class Entry>
Outcome runScreen(const Screen<Entry>& screen) {
    const int outer = enterMouseScreen();
    const ResizeHook outerResized = setResizeHook(screen.resized);
    Outcome outcome = Outcome::stay;
    while (outcome == Outcome::stay) {
        const Input input = readInput();
        if (const MouseEvent* event = std::get_if<MouseEvent>(&input)) outcome = runMouseOn(screen, *event);
        else if (const Key* key = std::get_if<Key>(&input)) outcome = runKeyOn(screen, *key);
        else runPasteOn(screen, std::get<Paste>(input));
    }
    setResizeHook(outerResized);
    leaveMouseScreen(outer);
    return outcome;
}

}  // namespace kritzl
