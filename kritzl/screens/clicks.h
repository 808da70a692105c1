// The left button's gestures on the screens: a click on a label is that
// label's key, any other gesture belongs to the screen it began on, and the
// second click of a double click never acts on a screen that the first one
// has left behind.
#pragma once
#include <chrono>
#include <span>

#include "keys.h"
#include "menu.h"
#include "screen.h"
#include "sheet.h"

namespace kritzl {

// Two presses on one cell this close together are a double click.
constexpr std::chrono::milliseconds doubleClickTime{400};

// One gesture of the left button, from its press to its release, at its
// start value as declared.
struct Gesture {
    enum class Owner { nobody, label, screen } owner = Owner::nobody;
    const MenuItem* label = nullptr;  // owner label: the label pressed
    SheetCell press = {};             // owner screen: the sheet cell the press put the cursor on
    // The screen cell of the last press or move: a release there moves
    // nothing, even where the window has scrolled under the pointer.
    CursorPos pointer = {-1, -1};
    bool dragged = false;             // a move has taken the cursor on
};

// The gesture going on, or the one that ended last (then owned by nobody);
// the screen's mouse reads and keeps its cells there.
Gesture& currentGesture();

// What a mouse event comes to on the screen reading it.
struct MouseRoute {
    enum class To { nothing, label, screen } to;
    Key key;  // to == label: the label's key
};

// The event on a screen whose labels are `labels`: a label's key, an event
// for the screen's own area (a press not on a label; a move, a hold, a
// release of a gesture the screen took; the wheel), or nothing. A label acts on the
// release, and only when the press was on it too, as a button does: moving
// off it before letting go changes nothing, and the screen the label opens
// sees nothing of the gesture.
MouseRoute routeMouse(std::span<const MenuItem> labels, MouseEvent event);
// The screen did not take the press that routeMouse gave it: the rest of
// that gesture is nobody's.
void dropGesture();

// A screen begins reading keys: the gesture before it ends. The result is
// what leaveMouseScreen gives back to the screen under it when it ends.
int enterMouseScreen();
void leaveMouseScreen(int outer);

// The next key of a question or a message: a keyboard key, or a click on
// one of `labels` as its key; every other mouse event, and every paste,
// passes unseen.
Key readLabelledKey(std::span<const MenuItem> labels);

// No gesture going on and no press before: the start state.
void resetMouse();

// The clock that tells a double click; tests set their own. nullptr: the
// system's steady clock.
using MouseClock = std::chrono::milliseconds (*)();
void setMouseClock(MouseClock clock);

}  // namespace kritzl
