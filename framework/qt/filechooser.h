// The standard file dialog over the main window, for the layer outside framework/qt.
#pragma once

#include <optional>
#include <string>

namespace afx {

// The open-file dialog (only an existing file can be chosen) or the
// save-file one, titled, proposing fileName, with the one filter's name.
// The chosen path, or nothing when the user cancelled.
std::optional<std::string> chooseFile(bool open, const std::string& title, const std::string& fileName,
                                      const std::string& filter);

} // namespace afx
