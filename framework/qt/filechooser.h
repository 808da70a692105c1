// The standard file dialog, for the layer outside framework/qt.
#pragma once

#include <optional>
#include <string>

namespace afx {

class WndLink;

// The open-file dialog (only an existing file can be chosen) or the
// save-file one over the window `over` (or over none), titled, proposing
// fileName, with the one filter's name. The chosen path, or nothing when the
// user cancelled.
std::optional<std::string> chooseFile(WndLink* over, bool open, const std::string& title, const std::string& fileName,
                                      const std::string& filter);

} // namespace afx
