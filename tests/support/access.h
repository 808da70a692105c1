// What tests reach of the toolkit under the layer's windows: the widget of a
// window and the backing image of a view. Tests of programs use these in
// place of the layer's own headers.
#pragma once

class CView;
class CWnd;
class QImage;
class QWidget;

// Null while the window has none.
QWidget* widgetOf(const CWnd* pWnd);
QImage* surfaceOf(const CView* pView);
