// The key vocabulary of every screen: the codes by name, a key read whole as
// a value of its own, and the tables that bind keys to actions.
#pragma once
#include <cstddef>
#include <optional>
#include <span>

namespace kritzl {

// Extended scan codes, as extended(scan) keys carry them.
enum ExtendedKey : int {
    keyShiftTab = 15, keyAltY = 21, keyAltZ = 44,
    keyF1 = 59, keyF2 = 60, keyF3 = 61, keyF4 = 62, keyF5 = 63,
    keyF6 = 64, keyF7 = 65, keyF8 = 66, keyF9 = 67, keyF10 = 68,
    keyHome = 71, keyUp = 72, keyPgUp = 73, keyLeft = 75, keyRight = 77,
    keyEnd = 79, keyDown = 80, keyPgDn = 81, keyIns = 82, keyDel = 83,
    keyCtrlF10 = 103, keyAltF2 = 105, keyAltF8 = 111, keyAltF10 = 113,
    keyCtrlEnd = 117, keyCtrlHome = 119,
};

// A key as a display delivers it: a plain code 1..255, or an extended key
// as extendedCode(scan).
constexpr int extendedFlag = 0x100;
constexpr int extendedCode(int scanCode) { return extendedFlag | scanCode; }

// A key read whole, in the display's form; a type of its own, so that a scan
// code or a character cannot be taken for a key by mistake.
enum class Key : int {};

constexpr Key plain(int code) { return Key(code); }
constexpr Key extended(int scanCode) { return Key(extendedCode(scanCode)); }
constexpr bool isExtended(Key key) { return (int(key) & extendedFlag) != 0; }
// The code of a plain key, the scan code of an extended one.
constexpr int codeOf(Key key) { return int(key) & 0xFF; }

// A mouse event on the 80 x 25 screen, as the key decoder guarantees it:
// the left button's press, its moves while held (each to another cell than
// the event before) and its release, and the wheel's notches. A drag or a
// release always follows a press; a press may come without a release (the
// button went up outside the screen, or the release was lost), and then
// starts a new gesture.
struct MouseEvent {
    enum class Kind : int { press, drag, release, wheelUp, wheelDown };
    Kind kind;
    int row, col;  // screen row 0..24, column 0..79
    bool operator==(const MouseEvent&) const = default;
};

// A mouse event travels as a key: extended, so that no screen takes it for a
// typed character, with scan code 0, which no key has, and the event in the
// bits above. A table binds it only when it names that very event.
constexpr int mouseFlag = 0x200;
constexpr int mouseKindShift = 10, mouseRowShift = 13, mouseColShift = 18;

constexpr Key mouseKey(MouseEvent event) {
    return Key(extendedFlag | mouseFlag | int(event.kind) << mouseKindShift | event.row << mouseRowShift |
               event.col << mouseColShift);
}
constexpr bool isMouse(Key key) { return (int(key) & mouseFlag) != 0; }
constexpr std::optional<MouseEvent> mouseEvent(Key key) {
    if (!isMouse(key)) return std::nullopt;
    const int bits = int(key);
    return MouseEvent{MouseEvent::Kind((bits >> mouseKindShift) & 0x7), (bits >> mouseRowShift) & 0x1F,
                      (bits >> mouseColShift) & 0x7F};
}

// The plain codes that are keys rather than characters.
constexpr Key backspaceKey = plain(8);
constexpr Key tabKey = plain(9);
constexpr Key enterKey = plain(13);
constexpr Key escKey = plain(27);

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

}  // namespace kritzl
