// Case mapping of UTF-8 text, which the toolkit knows beyond ASCII, for the
// layer outside framework/qt.
#pragma once

#include <string>

namespace afx {

std::string upperCase(const std::string& text);

} // namespace afx
