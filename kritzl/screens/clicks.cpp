// The gestures of the left button: who owns each, the label a press was on,
// and the last press, which tells a double click.
#include "clicks.h"

#include <variant>

#include "screen.h"

namespace kritzl {

namespace {

using std::chrono::milliseconds;

struct Press {
    int row = -1, col = -1;
    milliseconds at{};
    int screen = 0;  // the screen that read it
};

// The mouse's state, at its start value as declared.
struct MouseState {
    Gesture gesture;       // the gesture going on
    Press lastPress;       // the press before, for a double click
    int screen = 0;        // the screen reading keys now, by the order it began
    int screensBegun = 0;  // screens begun since the start
};
MouseState mouse;
MouseClock clock = nullptr;

milliseconds now() {
    if (clock) return clock();
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// The user clicked twice, and the first click has changed the screen: the
// second was meant for the first click's screen and is lost with it.
bool endsDoubleClickOfAnotherScreen(const Press& press) {
    const Press& before = mouse.lastPress;
    return before.screen != press.screen && before.row == press.row && before.col == press.col &&
           press.at - before.at < doubleClickTime;
}

MouseRoute routePress(std::span<const MenuItem> labels, MouseEvent event) {
    const Press press{event.row, event.col, now(), mouse.screen};
    const bool lost = endsDoubleClickOfAnotherScreen(press);
    mouse.lastPress = press;
    mouse.gesture = {};
    if (lost) return {MouseRoute::To::nothing, {}};
    if (const MenuItem* label = itemAt(labels, event.row, event.col)) {
        mouse.gesture = {Gesture::Owner::label, label};
        return {MouseRoute::To::nothing, {}};
    }
    mouse.gesture.owner = Gesture::Owner::screen;
    return {MouseRoute::To::screen, {}};
}

MouseRoute routeRelease(std::span<const MenuItem> labels, MouseEvent event) {
    const Gesture gesture = mouse.gesture;
    // The screen still reads the gesture's cells for the release.
    mouse.gesture.owner = Gesture::Owner::nobody;
    if (gesture.owner == Gesture::Owner::label && itemAt(labels, event.row, event.col) == gesture.label)
        return {MouseRoute::To::label, gesture.label->key};
    if (gesture.owner == Gesture::Owner::screen) return {MouseRoute::To::screen, {}};
    return {MouseRoute::To::nothing, {}};
}

}  // namespace

MouseRoute routeMouse(std::span<const MenuItem> labels, MouseEvent event) {
    switch (event.kind) {
    case MouseEvent::Kind::press: return routePress(labels, event);
    case MouseEvent::Kind::release: return routeRelease(labels, event);
    case MouseEvent::Kind::drag:
    case MouseEvent::Kind::hold:
        if (mouse.gesture.owner == Gesture::Owner::screen) return {MouseRoute::To::screen, {}};
        return {MouseRoute::To::nothing, {}};
    case MouseEvent::Kind::wheelUp:
    case MouseEvent::Kind::wheelDown: break;
    }
    return {MouseRoute::To::screen, {}};
}

void dropGesture() { mouse.gesture = {}; }

Gesture& currentGesture() { return mouse.gesture; }

int enterMouseScreen() {
    const int outer = mouse.screen;
    mouse.screen = ++mouse.screensBegun;
    mouse.gesture = {};
    return outer;
}

void leaveMouseScreen(int outer) {
    mouse.screen = outer;
    mouse.gesture = {};
}

Key readLabelledKey(std::span<const MenuItem> labels) {
    const int outer = enterMouseScreen();
    Input input = readInput();
    for (; !std::holds_alternative<Key>(input); input = readInput()) {
        const MouseEvent* event = std::get_if<MouseEvent>(&input);
        const MouseRoute route = event ? routeMouse(labels, *event) : MouseRoute{};
        if (route.to == MouseRoute::To::label) {
            input = route.key;
            break;
        }
    }
    leaveMouseScreen(outer);
    return std::get<Key>(input);
}

void resetMouse() { mouse = MouseState{}; }

void setMouseClock(MouseClock newClock) { clock = newClock; }

}  // namespace kritzl
