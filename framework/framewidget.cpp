// Close and expose handling of the main window.
#include "framewidget.h"

#include <QCloseEvent>
#include <QWindow>

#include "frame.h"
#include "view.h"

namespace afx {

FrameWidget::FrameWidget()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FrameWidget::watchExposure()
{
    winId();
    if (windowHandle() != nullptr)
        windowHandle()->installEventFilter(this);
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

// The first exposure also takes the keyboard: without a window manager
// nobody else gives it to the new window.
bool FrameWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() &&
        owner() != nullptr) {
        if (!m_exposed)
            activateWindow();
        m_exposed = true;
        if (CView* view = static_cast<CFrameWnd*>(owner())->GetActiveView())
            view->Invalidate(TRUE);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace afx
