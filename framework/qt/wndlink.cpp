// The window operations of a link, on its widget.
#include "wndlink.h"

#include <QWidget>

#include "widgets.h"

namespace afx {

QWidget& widgetOf(WndLink& link)
{
    // WndLink and QWidget are separate bases of the one widget object, so only a dynamic_cast can
    // cross between them; for a link that is no widget it throws std::bad_cast.
    return dynamic_cast<QWidget&>(link);
}

QWidget* widgetOf(WndLink* link)
{
    return link != nullptr ? &widgetOf(*link) : nullptr;
}

void WndLink::setTitle(const std::string& title)
{
    widgetOf(*this).setWindowTitle(QString::fromStdString(title));
}

std::string WndLink::title()
{
    return widgetOf(*this).windowTitle().toStdString();
}

bool WndLink::setVisible(bool visible)
{
    // Read first, because after the change isVisible would report the new state.
    const bool wasVisible = widgetOf(*this).isVisible();
    widgetOf(*this).setVisible(visible);
    return wasVisible;
}

void WndLink::repaintNow()
{
    widgetOf(*this).repaint();
}

void WndLink::destroyLater()
{
    widgetOf(*this).hide();
    widgetOf(*this).deleteLater();
}

} // namespace afx
