// The key decoder on any stream of terminal events: every key it gives is a
// PC code (1..255, or an extended scan code 1..255), and two pauses at the
// end leave nothing pending.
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

TermEvent nextEvent(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return {TermEvent::pause, 0};
    case 1:
        return {TermEvent::key, input.ConsumeIntegralInRange<std::uint32_t>(cursesKeyFirst, cursesKeyLast)};
    case 2:
        return {TermEvent::text, input.ConsumeIntegralInRange<std::uint32_t>(0, 0x10FFFF)};
    default:  // ASCII, where the escape sequences and digits are
        return {TermEvent::text, input.ConsumeIntegralInRange<std::uint32_t>(0, 127)};
    }
}

bool isPcKey(int key) {
    const int code = key & 0xFF;
    return code != 0 && (key == code || key == extendedCode(code));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int ctrlHome = input.ConsumeBool() ? input.ConsumeIntegralInRange(cursesKeyFirst, cursesKeyLast) : 0;
    const int ctrlEnd = input.ConsumeBool() ? input.ConsumeIntegralInRange(cursesKeyFirst, cursesKeyLast) : 0;
    KeyDecoder decoder(ctrlHome, ctrlEnd);
    std::vector<int> keys;
    while (input.remaining_bytes() > 0) {
        decoder.feed(nextEvent(input), keys);
        fuzz::require(decoder.waitMs() >= -1, "the wait is a time or -1");
    }
    decoder.feed({TermEvent::pause, 0}, keys);
    decoder.feed({TermEvent::pause, 0}, keys);
    fuzz::require(decoder.waitMs() == -1, "nothing is pending after a long pause");
    for (int key : keys) fuzz::require(isPcKey(key), "every key is a PC code");
    return 0;
}
