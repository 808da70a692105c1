// The test run of a program on the layer.
#include "apprun.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "docfile.h"
#include "qt/menubar.h"

namespace {

// Emits aboutToShow by hand because the menu isn't really opened: slots connected to that signal
// run before the caller reads the actions. An index past the last popup gives null.
QMenu* popupOf(QMainWindow* window, int popup)
{
    const QList<QAction*> bar = window->menuBar()->actions();
    if (popup >= bar.size())
        return nullptr;
    QMenu* menu = bar[popup]->menu();
    emit menu->aboutToShow();
    return menu;
}

// Where a point of the view lies in its main window.
QPoint inWindow(const QMainWindow* window, const CView* view, QPoint p)
{
    // mapTo needs the window to be an ancestor of the view's widget.
    return widgetOf(view)->mapTo(window, p);
}

} // namespace

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isInk(const QImage& image, QPoint p)
{
    return qGray(image.pixel(p)) < 128;
}

// Tests the 3 by 3 block around p, so for (10, 10) it reads 9 to 11 both ways. p must lie at least
// one pixel inside the image's edge.
bool inkNear(const QImage& image, QPoint p)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (isInk(image, p + QPoint(dx, dy)))
                return true;
    return false;
}

QRect coveredArea(const QWidget* window, const CView* view)
{
    const QWidget* widget = widgetOf(view);
    const QRect frame = window->frameGeometry();
    // Clipped to the view: a 300 by 200 frame at (-50, 20) over a 400 by 300 view gives 250 by 200
    // at (0, 20). Without overlap the result is empty.
    return QRect(widget->mapFromGlobal(frame.topLeft()), frame.size()) & widget->rect();
}

// Scans row by row from the top. The size comes from actual, so expected must be at least as
// large.
std::string firstDifference(const QImage& actual, const QImage& expected, const QRect& area, bool inside)
{
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (area.contains(x, y) == inside && actual.pixel(x, y) != expected.pixel(x, y))
                return std::to_string(x) + ", " + std::to_string(y);
    return "";
}

void AppRun::SetUp()
{
    // A parameterised test's name holds a '/', which must not become a level
    // of directories that TearDown would leave behind.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id and test name keep test programs running at the same time out of each other's
    // directories.
    const std::filesystem::path base = std::filesystem::temp_directory_path() /
                                       ("app_test_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(base);
    configDir = base / "config";
    workDir = base / "work";
    std::filesystem::create_directories(workDir);
    setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
    AfxSetMessageBoxHandler([this](const AfxMessageBoxRequest& request) {
        messages.push_back(request);
        return IDOK;
    });
    AfxSetFileDialogHandler([this](const AfxFileDialogRequest& request) -> std::optional<std::string> {
        fileDialogs.push_back(request);
        // Each dialog uses up one queued answer, in order; an empty queue cancels.
        if (fileAnswers.empty())
            return std::nullopt;
        std::optional<std::string> answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    });
}

// The run stops while the box and file handlers are still set, so a dialog raised during shutdown
// is answered here too. The handlers capture this fixture and must be gone before it is destroyed.
void AppRun::TearDown()
{
    AfxSetModalHook(nullptr);
    stop();
    AfxSetMessageBoxHandler(nullptr);
    AfxSetFileDialogHandler(nullptr);
    AfxSetSaveFaultHandler(nullptr);
    std::error_code ignored;
    // The parent holds both config and work. The error_code overload keeps a failed removal from
    // throwing.
    std::filesystem::remove_all(workDir.parent_path(), ignored);
}

void AppRun::start()
{
    ASSERT_NE(AfxGetApp(), nullptr);
    ASSERT_TRUE(AfxGetApp()->Startup());
    // Reached only when both assertions hold, so after a failed start stop() does nothing.
    m_running = true;
}

void AppRun::startShown()
{
    start();
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    QCoreApplication::processEvents();
}

void ViewRun::SetUp()
{
    AppRun::SetUp();
    startShown();
    view = frame()->GetActiveView();
}

void ViewRun::press(QPoint p)
{
    QTest::mousePress(window()->windowHandle(), Qt::LeftButton, {}, inWindow(window(), view, p));
}

void ViewRun::release(QPoint p)
{
    QTest::mouseRelease(window()->windowHandle(), Qt::LeftButton, {}, inWindow(window(), view, p));
}

void ViewRun::pointTo(QPoint p)
{
    QTest::mouseMove(window()->windowHandle(), inWindow(window(), view, p));
}

void ViewRun::doubleClick(QPoint p)
{
    QTest::mouseDClick(window()->windowHandle(), Qt::LeftButton, {}, inWindow(window(), view, p));
}

// Needs at least one point. Points a, b, c give press a, move b, move c, release c.
void ViewRun::stroke(const std::vector<QPoint>& points)
{
    press(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        pointTo(points[i]);
    release(points.back());
}

void ViewRun::repaint()
{
    view->Invalidate();
    view->UpdateWindow();
    QCoreApplication::processEvents();
}

void AppRun::stop()
{
    if (!m_running)
        return;
    // Cleared first, so TearDown can call stop() again after a test has ended its run itself.
    m_running = false;
    AfxGetApp()->Shutdown();
}

CFrameWnd* AppRun::frame() const
{
    return dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
}

CDocument* AppRun::document() const
{
    return frame() != nullptr ? frame()->GetActiveDocument() : nullptr;
}

QMainWindow* AppRun::window() const
{
    return qobject_cast<QMainWindow*>(widgetOf(frame()));
}

std::string AppRun::title() const
{
    return frame() != nullptr ? frame()->GetWindowText().str() : std::string();
}

void AppRun::command(UINT nID)
{
    ASSERT_NE(frame(), nullptr);
    frame()->OnCommand(nID);
}

// Popups are prepared in menu bar order until one holds the command; null if none does.
QAction* AppRun::menuAction(UINT nID) const
{
    for (int popup = 0; popup < window()->menuBar()->actions().size(); ++popup)
        for (QAction* action : popupOf(window(), popup)->actions())
            if (afx::commandOf(action) == nID)
                return action;
    return nullptr;
}

std::vector<std::string> AppRun::popupTexts(int popup) const
{
    std::vector<std::string> texts;
    for (const QAction* action : popupOf(window(), popup)->actions())
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return texts;
}

std::filesystem::path AppRun::file(const std::string& name, const std::string& content) const
{
    const std::filesystem::path path = workDir / name;
    // Replaces existing content. The temporary stream closes at the end of this statement, so the
    // file is complete before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::filesystem::path AppRun::iniPath() const
{
    // completeBaseName drops only the last suffix: a program "view.test.bin" gives
    // "VIEW.TEST.INI".
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return configDir / (program.toUpper().toStdString() + ".INI");
}

std::string AppRun::iniText() const
{
    return readFile(iniPath());
}
