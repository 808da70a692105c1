// The input vocabulary of every screen: the codes by name, a key read whole
// as a value of its own, a mouse event, and the input that is either.
#pragma once
#include <memory>
#include <string>
#include <variant>

namespace kritzl {

// Extended scan codes, as extended(scan) keys carry them.
enum ExtendedKey : int {
    keyShiftTab = 15, keyAltY = 21, keyAltS = 31, keyAltZ = 44,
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
// the event before), its holds (while it stays held and nothing else comes,
// one at a steady pace, on the cell of the event before) and its release;
// and the wheel's notches. A drag, a hold or a release always follows a
// press; a press may come without a release (the button went up outside the
// screen, or the release was lost), and then starts a new gesture.
struct MouseEvent {
    enum class Kind : int { press, drag, hold, release, wheelUp, wheelDown };
    Kind kind;
    int row, col;  // screen row 0..24, column 0..79
    bool operator==(const MouseEvent&) const = default;
};

// The plain codes that are keys rather than characters.
constexpr Key backspaceKey = plain(8);
constexpr Key tabKey = plain(9);
constexpr Key enterKey = plain(13);
constexpr Key escKey = plain(27);

// Text the terminal marked as pasted: its characters as they came, line
// ends (CR, LF, CR LF) and Tabs included, and never anything as a key.
// Shared and unchanged, since inputs are handed on by value.
struct Paste {
    std::shared_ptr<const std::u32string> text;
    bool operator==(const Paste& other) const { return *text == *other.text; }
};

inline Paste pasteOf(std::u32string text) { return {std::make_shared<const std::u32string>(std::move(text))}; }

// What a display hands over: a key, a mouse event, or a paste. A new kind
// of input is one more alternative here.
using Input = std::variant<Key, MouseEvent, Paste>;

}  // namespace kritzl
