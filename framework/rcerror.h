// What the resource script reader and its preprocessor share: the fault
// they report and how they find included files.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace afx {

struct RcError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives the text of an included file, or nothing when there is none.
using RcIncludeResolver = std::function<std::optional<std::string>(const std::string& name)>;

} // namespace afx
