// Running a dialog box, message box or file dialog modally over the main window.
#pragma once

class QDialog;
class QWidget;

namespace afx {

// The main window's widget, which modal windows belong to; null before there is one.
QWidget* mainWidget();

// Shows the dialog until it is closed and then gives the keyboard back to the
// window it belongs to; without a window manager nobody else does.
int execModal(QDialog& dialog);

} // namespace afx
