// Running a dialog box, message box or file dialog modally over the main window.
#pragma once

class QDialog;

namespace afx {

// Shows the dialog until it is closed and then gives the keyboard back to the
// window it belongs to; without a window manager nobody else does. Like every
// dialog box, it has a caption, a system menu and Close, and neither minimize
// nor maximize.
int execModal(QDialog& dialog);

} // namespace afx
