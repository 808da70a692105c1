// Close handling of the main window, and the repaints the window system owes
// the view: when the window shows again, and where a window of ours that lay
// over it went away.
#include "framewidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

#include "frame.h"
#include "view.h"
#include "viewwidget.h"

namespace afx {
namespace {

// Dialog boxes, message boxes and file dialogs leave a hole for the view to
// fill. Menus and other popups do not: what a menu covered shows again as it
// was, with no repaint.
bool leavesHole(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Dialog || type == Qt::Window;
}

} // namespace

FrameWidget::FrameWidget()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FrameWidget::watchExposure()
{
    winId();
    if (windowHandle() != nullptr)
        windowHandle()->installEventFilter(this);
    qApp->installEventFilter(this);
}

// The frame decides, and destroys the window itself when it closes.
void FrameWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (owner() == nullptr)
        return;
    AFX_MSG msg;
    msg.message = WM_CLOSE;
    owner()->OnWndMsg(msg);
}

void FrameWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        m_away = true;
    QMainWindow::changeEvent(event);
}

bool FrameWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose)
            exposed();
    } else if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        windowGone(static_cast<QWidget*>(watched));
    }
    return QMainWindow::eventFilter(watched, event);
}

CView* FrameWidget::view() const
{
    return owner() != nullptr ? static_cast<CFrameWnd*>(owner())->GetActiveView() : nullptr;
}

// The first exposure also takes the keyboard: without a window manager nobody
// else gives it to the new window. While the window stays on the screen its
// exposures need no OnDraw: a resize draws the view by itself, and what a
// window of ours uncovers is handled where that window goes.
void FrameWidget::exposed()
{
    if (owner() == nullptr)
        return;
    if (!windowHandle()->isExposed()) {
        m_away = true;
        return;
    }
    if (!m_shownOnce)
        activateWindow();
    m_shownOnce = true;
    if (m_away && view() != nullptr) {
        m_away = false;
        view()->Invalidate(TRUE);
    }
}

// What the window covered of the view goes to the view, in its own
// coordinates, to be erased and drawn again. Only a window going counts: a
// window being shown may still be moved by Qt from where it never showed.
void FrameWidget::windowGone(QWidget* window)
{
    CView* target = view();
    if (!window->isWindow() || !leavesHole(window) || target == nullptr || target->GetLink() == nullptr)
        return;
    auto* widget = static_cast<ViewWidget*>(target->GetLink());
    const QRect frame = window->frameGeometry();
    const QRect area = QRect(widget->mapFromGlobal(frame.topLeft()), frame.size()) & widget->rect();
    if (!area.isEmpty())
        widget->invalidate(area);
}

} // namespace afx
