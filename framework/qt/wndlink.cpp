// The window operations of a link, on its widget.
#include "wndlink.h"

#include <QWidget>

namespace afx {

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
