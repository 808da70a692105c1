// The widget and backing image of a layer window, for tests.
#include "access.h"

#include "qt/viewwidget.h"
#include "qt/widgets.h"
#include "view.h"

QWidget* widgetOf(const CWnd* pWnd)
{
    return pWnd != nullptr ? afx::widgetOf(pWnd->GetLink()) : nullptr;
}

QImage* surfaceOf(const CView* pView)
{
    auto* widget = pView != nullptr ? static_cast<afx::ViewWidget*>(pView->GetLink()) : nullptr;
    return widget != nullptr ? &widget->image() : nullptr;
}
