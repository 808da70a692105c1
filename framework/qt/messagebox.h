// The message box, for the layer outside framework/qt.
#pragma once

#include <string>

namespace afx {

class WndLink;

enum class MessageIcon { None, Stop, Question, Exclamation, Information };

// Shows the box with its OK button over the window `over` (or over none)
// until it is closed; false when there is no display to show it on.
bool showMessageBox(WndLink* over, const std::string& text, const std::string& caption, MessageIcon icon);

} // namespace afx
