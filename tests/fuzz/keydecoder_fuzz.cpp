// The key decoder on any stream of terminal events: every key it gives is a
// PC code (1..255, or an extended scan code 1..255) or a mouse key on the
// screen, the mouse keys keep their promises (a drag, a hold or a release
// only while a press holds, a drag always to a new cell, a hold where the
// event before was), and two pauses at the end leave nothing pending but
// the next hold of a button still held.
#include <variant>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "keydecoder.h"
#include "screen.h"

using namespace kritzl;

namespace {

// ncurses key codes lie between KEY_MIN (0401) and KEY_MAX (0777).
constexpr int cursesKeyFirst = 0401;
constexpr int cursesKeyLast = 0777;

// What SGR and X10 mouse reports are made of.
constexpr char reportBytes[] = "\x1b[<M;m0123456789";

TermEvent nextEvent(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return {TermEvent::pause, 0};
    case 1:
        return {TermEvent::key, input.ConsumeIntegralInRange<std::uint32_t>(cursesKeyFirst, cursesKeyLast)};
    case 2:
        return {TermEvent::text, input.ConsumeIntegralInRange<std::uint32_t>(0, 0x10FFFF)};
    case 3: {
        const auto i = input.ConsumeIntegralInRange<std::size_t>(0, sizeof reportBytes - 2);
        return {TermEvent::text, static_cast<std::uint32_t>(reportBytes[i])};
    }
    default:  // ASCII, where the escape sequences and digits are
        return {TermEvent::text, input.ConsumeIntegralInRange<std::uint32_t>(0, 127)};
    }
}

bool isPcKey(int key) {
    const int code = key & 0xFF;
    return code != 0 && (key == code || key == extendedCode(code));
}

// The mouse keys in the order they came, against the promises of MouseEvent.
class MouseStream {
public:
    void check(MouseEvent e) {
        using Kind = MouseEvent::Kind;
        fuzz::require(e.row >= 0 && e.row < screenRows && e.col >= 0 && e.col < screenCols, "on the screen");
        fuzz::require(e.kind <= Kind::wheelDown, "a kind of mouse event");
        if (e.kind == Kind::drag || e.kind == Kind::hold || e.kind == Kind::release)
            fuzz::require(held, "only while a press holds");
        if (e.kind == Kind::drag) fuzz::require(e.row != row || e.col != col, "a drag to a new cell");
        if (e.kind == Kind::hold) fuzz::require(e.row == row && e.col == col, "a hold where the event before was");
        if (e.kind == Kind::press) held = true;
        if (e.kind == Kind::release) held = false;
        row = e.row;
        col = e.col;
    }
    bool buttonHeld() const { return held; }

private:
    bool held = false;
    int row = -1, col = -1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int ctrlHome = input.ConsumeBool() ? input.ConsumeIntegralInRange(cursesKeyFirst, cursesKeyLast) : 0;
    const int ctrlEnd = input.ConsumeBool() ? input.ConsumeIntegralInRange(cursesKeyFirst, cursesKeyLast) : 0;
    const auto mouseStart = input.ConsumeBool() ? KeyDecoder::MouseStart::sgr : KeyDecoder::MouseStart::x10;
    KeyDecoder decoder(ctrlHome, ctrlEnd, mouseStart);
    std::vector<Input> inputs;
    while (input.remaining_bytes() > 0) {
        decoder.feed(nextEvent(input), inputs);
        fuzz::require(decoder.waitMs() >= -1, "the wait is a time or -1");
    }
    decoder.feed({TermEvent::pause, 0}, inputs);
    decoder.feed({TermEvent::pause, 0}, inputs);
    MouseStream mouse;
    for (const Input& one : inputs) {
        if (const MouseEvent* event = std::get_if<MouseEvent>(&one))
            mouse.check(*event);
        else if (const Paste* paste = std::get_if<Paste>(&one))
            fuzz::require(!paste->text->empty() && paste->text->size() <= KeyDecoder::pasteLimit &&
                              paste->text->find(U'\033') == std::u32string::npos,
                          "a paste holds text within its limit and no escape");
        else
            fuzz::require(isPcKey(int(std::get<Key>(one))), "every key is a PC code");
    }
    // A press beyond the screen lets the decoder forget a press it gave, so
    // only one way round holds: a hold is waited for only while one holds.
    fuzz::require(decoder.waitMs() == -1 || (decoder.waitMs() == KeyDecoder::holdRepeatMs && mouse.buttonHeld()),
                  "after a long pause only a held button's next hold is pending");
    return 0;
}
