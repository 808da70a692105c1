// The widget under a link, for framework/qt and its tests: every link is a
// widget of its own.
#pragma once

class QWidget;

namespace afx {

class WndLink;

QWidget& widgetOf(WndLink& link);
// Null for no link.
QWidget* widgetOf(WndLink* link);

} // namespace afx
