// Making and running the dialog box of a DIALOG template modally, for
// CDialog outside framework/qt.
#pragma once

#include <functional>

#include "rcscript.h"
#include "wndlink.h"

namespace afx {

// The dialog box in the dialog colours, placed over the owner's client area;
// without an owner it belongs to no window.
WndLink* newDialogWindow(WndLink* owner, const RcDialog& dialog);
// Shows it until it is closed and returns its result; onShown, when set,
// runs once from inside its modal loop.
int runModalDialog(WndLink& dialog, const std::function<void()>& onShown);
// Closes a dialog box with the result; any other window stays.
void endModalDialog(WndLink* dialog, int result);

} // namespace afx
