// One input as a test writes it down: a plain code, ext(scan) for an
// extended key, a mouse event, a paste, or a resize of the display, so that
// lists of them read as the codes.
#pragma once
#include <vector>

#include "keys.h"

namespace kritzl::test {

// The display grows or shrinks to this many rows, between two inputs.
struct Resize {
    int rows;
};

struct ScriptInput {
    Input input;
    int resizeTo = 0;  // a Resize: the rows it gives; 0: an input
    ScriptInput(int code) : input(Key(code)) {}
    ScriptInput(MouseEvent event) : input(event) {}
    ScriptInput(Resize resize) : input(Key(0)), resizeTo(resize.rows) {}
    ScriptInput(Paste paste) : input(std::move(paste)) {}
};

inline std::vector<Input> inputsOf(const std::vector<ScriptInput>& script) {
    std::vector<Input> inputs;
    for (const ScriptInput& one : script) inputs.push_back(one.input);
    return inputs;
}

}  // namespace kritzl::test
