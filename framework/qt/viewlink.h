// Creating the widget under a view, for the layer outside framework/qt.
#pragma once

#include "wndlink.h"

namespace afx {

// The view's widget in the frame's client area; the frame may have none yet.
WndLink* newViewWindow(WndLink* frame);

} // namespace afx
