// The main window: built from the resources, its recent-file entries, close
// handling, and the repaints the window system owes the view: when the
// window shows again, and where a window of ours that lay over it went away.
#include "framewidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "cmdtarget.h"
#include "icon.h"
#include "menubar.h"
#include "viewwidget.h"
#include "widgets.h"

namespace afx {
namespace {

// The menu text of entry `index` of the list: its number as mnemonic, then the path.
QString recentFileText(UINT index, const std::string& path)
{
    return QString("&%1 %2").arg(index + 1).arg(QString::fromStdString(path).replace("&", "&&"));
}

// Grays what nothing handles.
void grayPopup(QMenu* popup, const std::function<bool(UINT nID)>& isEnabled)
{
    for (QAction* action : popup->actions())
        if (const UINT id = commandOf(action); id != 0)
            action->setEnabled(isEnabled(id));
}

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
    menuBar()->setNativeMenuBar(false);
}

FrameLink* newFrameWindow()
{
    return new FrameWidget;
}

void FrameWidget::setMenu(const std::vector<RcMenuItem>& items, const CommandSink& onCommand,
                          const std::function<void()>& onPopup, const std::function<bool(UINT nID)>& isEnabled)
{
    buildMenuBar(menuBar(), items, onCommand, [onPopup, isEnabled](QMenu* popup) {
        onPopup();
        grayPopup(popup, isEnabled);
    });
}

void FrameWidget::setAccelerators(const std::vector<RcAccelerator>& table, const CommandSink& onCommand)
{
    addAccelerators(this, table, onCommand);
}

void FrameWidget::setIcon(long nID)
{
    if (const QPixmap pixmap = loadIcon(nID); !pixmap.isNull())
        setWindowIcon(QIcon(pixmap));
}

// Windows starts a window without a size of its own on three quarters of the screen.
void FrameWidget::placeByDefault()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    resize(area.width() * 3 / 4, area.height() * 3 / 4);
    move(area.left() + area.width() / 16, area.top() + area.height() / 16);
}

void FrameWidget::setView(WndLink& view)
{
    setCentralWidget(&widgetOf(view));
}

// Entries 2 and on follow the first one, which takes the placeholder's place.
void FrameWidget::showRecentFiles(const std::vector<std::string>& paths, UINT firstID, UINT maxEntries,
                                  const CommandSink& onCommand)
{
    QAction* first = findCommandAction(menuBar(), firstID);
    if (first == nullptr)
        return;
    if (m_recentPlaceholder.isEmpty())
        m_recentPlaceholder = first->text();
    for (UINT id = firstID + 1; id < firstID + maxEntries; ++id)
        delete findCommandAction(menuBar(), id);
    first->setText(paths.empty() ? m_recentPlaceholder : recentFileText(0, paths.front()));
    first->setEnabled(!paths.empty());
    QMenu* menu = qobject_cast<QMenu*>(first->parent());
    const QList<QAction*> actions = menu->actions();
    QAction* before = actions.value(actions.indexOf(first) + 1);
    for (UINT index = 1; index < paths.size() && index < maxEntries; ++index)
        menu->insertAction(before, newCommandAction(recentFileText(index, paths[index]), firstID + index, menu,
                                                    onCommand));
}

void FrameWidget::startShowing()
{
    watchExposure();
    activateWindow();
    if (centralWidget() != nullptr)
        centralWidget()->setFocus();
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
    if (auto* view = dynamic_cast<ViewWidget*>(centralWidget()); m_away && view != nullptr && view->owner() != nullptr) {
        m_away = false;
        view->invalidate();
    }
}

// What the window covered of the view goes to the view, in its own
// coordinates, to be erased and drawn again. Only a window going counts: a
// window being shown may still be moved by Qt from where it never showed.
void FrameWidget::windowGone(QWidget* window)
{
    auto* widget = dynamic_cast<ViewWidget*>(centralWidget());
    if (!window->isWindow() || !leavesHole(window) || widget == nullptr || widget->owner() == nullptr)
        return;
    const QRect frame = window->frameGeometry();
    const QRect area = QRect(widget->mapFromGlobal(frame.topLeft()), frame.size()) & widget->rect();
    if (!area.isEmpty())
        widget->invalidate(area);
}

} // namespace afx
