// The widgets under the layer's windows, for framework/qt and its tests;
// wnd.cpp, which knows the windows' links, defines these.
#pragma once

class CWnd;
class QWidget;

namespace afx {

// The widget under a window; null while it has none.
QWidget* widgetOf(const CWnd* pWnd);
// The main window's widget, which modal windows belong to; null before there
// is one.
QWidget* mainWidget();

} // namespace afx
