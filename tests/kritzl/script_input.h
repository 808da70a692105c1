// One input as a test writes it down: a plain code, ext(scan) for an
// extended key, a mouse event or a paste, so that lists of them read as the codes.
#pragma once
#include <vector>

#include "keys.h"

namespace kritzl::test {

struct ScriptInput {
    Input input;
    ScriptInput(int code) : input(Key(code)) {}
    ScriptInput(MouseEvent event) : input(event) {}
    ScriptInput(Paste paste) : input(std::move(paste)) {}
};

inline std::vector<Input> inputsOf(const std::vector<ScriptInput>& script) {
    std::vector<Input> inputs;
    for (const ScriptInput& one : script) inputs.push_back(one.input);
    return inputs;
}

}  // namespace kritzl::test
