// The main window's link, which message boxes and file dialogs belong to;
// wnd.cpp, which knows the main window, defines it, so that they need no
// window header.
#pragma once

namespace afx {

class WndLink;

// Null before there is a main window.
WndLink* mainWindowLink();

} // namespace afx
