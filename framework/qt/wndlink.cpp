// The window operations of a link, on its widget, and the widget under a window.
#include "wndlink.h"

#include <QWidget>

#include "widgets.h"
#include "wnd.h"

namespace afx {

QWidget* widgetOf(const CWnd* pWnd)
{
    WndLink* link = pWnd != nullptr ? pWnd->GetLink() : nullptr;
    return link != nullptr ? &link->widget() : nullptr;
}

QWidget* mainWidget()
{
    return widgetOf(AfxGetMainWnd());
}

void WndLink::setTitle(const std::string& title)
{
    widget().setWindowTitle(QString::fromStdString(title));
}

std::string WndLink::title()
{
    return widget().windowTitle().toStdString();
}

bool WndLink::setVisible(bool visible)
{
    const bool wasVisible = widget().isVisible();
    widget().setVisible(visible);
    return wasVisible;
}

void WndLink::repaintNow()
{
    widget().repaint();
}

void WndLink::destroyLater()
{
    widget().hide();
    widget().deleteLater();
}

} // namespace afx
