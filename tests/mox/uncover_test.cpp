// The view under the windows that open over it: what a dialog box, a message
// box or a file dialog uncovers when it goes is erased and drawn again, so
// the strokes show joined there and only there; a menu puts back what it
// covered. Each way of repainting the whole view draws it once.
#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "apprun.h"
#include "mox.h"

namespace {

int repaints(const std::vector<CDrawCall>& calls)
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [](const CDrawCall& call) { return call.kind == CDrawCall::Erase; }));
}

class UncoverTest : public AppRun {
protected:
    void SetUp() override
    {
        AppRun::SetUp();
        start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
        view = frame()->GetActiveView();
        AfxSetModalHook([this](CDialog& dialog) { answer(widgetOf(&dialog)); });
        QCoreApplication::processEvents();
    }

    // Notes where the modal window lies over the view, then cancels it.
    void answer(QWidget* modal)
    {
        covered = coveredArea(modal, view);
        qobject_cast<QDialog*>(modal)->reject();
    }
    // For the windows that are not CDialogs and so pass no modal hook.
    void answerNextModal()
    {
        QTimer::singleShot(0, [this] { answer(QApplication::activeModalWidget()); });
    }

    void stroke(const std::vector<QPoint>& points)
    {
        send(WM_LBUTTONDOWN, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            send(WM_MOUSEMOVE, points[i]);
        send(WM_LBUTTONUP, points.back());
    }
    void send(UINT message, QPoint p)
    {
        AFX_MSG msg;
        msg.message = message;
        msg.point = CPoint(p.x(), p.y());
        view->OnWndMsg(msg);
    }

    void repaintWhole()
    {
        view->Invalidate();
        QCoreApplication::processEvents();
    }
    QImage picture() const { return widgetOf(view)->grab().toImage(); }
    QRect viewArea() const { return widgetOf(view)->rect(); }

    CView* view = nullptr;
    QRect covered;
    CDrawRecorder recorder;
};

// A point of the view well away from the area, on a line through its centre.
QPoint outside(const QRect& area, const QRect& view)
{
    constexpr int gap = 40;
    const QPoint c = area.center();
    for (const QPoint& p : {QPoint(area.right() + gap, c.y()), QPoint(c.x(), area.bottom() + gap),
                            QPoint(area.left() - gap, c.y()), QPoint(c.x(), area.top() - gap)})
        if (view.adjusted(10, 10, -10, -10).contains(p))
            return p;
    return {};
}

enum class Shows { Dialog, MessageBox, FileDialog };

struct Covering {
    const char* name;
    UINT command;
    Shows shows;

    friend void PrintTo(const Covering& covering, std::ostream* out) { *out << covering.name; }
};

class CoveringTest : public UncoverTest, public testing::WithParamInterface<Covering> {
protected:
    // Dialogs are answered through the modal hook; message boxes and file
    // dialogs are shown for real, in place of the run's stand-ins.
    void openAndClose()
    {
        switch (GetParam().shows) {
        case Shows::Dialog:
            break;
        case Shows::MessageBox:
            fileAnswers.push_back((workDir / "missing.txt").string());
            AfxSetMessageBoxHandler(nullptr);
            answerNextModal();
            break;
        case Shows::FileDialog:
            AfxSetFileDialogHandler(nullptr);
            answerNextModal();
            break;
        }
        command(GetParam().command);
        QCoreApplication::processEvents();
    }
};

TEST_P(CoveringTest, WhatTheWindowUncoversShowsTheStrokesJoined)
{
    openAndClose();
    ASSERT_FALSE(covered.isEmpty()) << "the window lay over the view";
    const QPoint in = covered.center();
    const QPoint out = outside(covered, viewArea());
    ASSERT_NE(out, QPoint()) << "the window left part of the view free";

    // Stroke A ends inside the area, stroke B starts outside: the repaint
    // joins them with a line across the area's edge.
    stroke({in + QPoint(-20, 10), in});
    stroke({out, out + QPoint(10, 10)});
    const QPoint joinInside = in + (out - in) / 4;
    const QPoint joinOutside = out - (out - in) / 10;
    ASSERT_TRUE(covered.contains(joinInside));
    ASSERT_FALSE(covered.adjusted(-2, -2, 2, 2).contains(joinOutside));
    const QImage before = picture();
    ASSERT_FALSE(inkNear(before, joinInside));

    recorder.Clear();
    openAndClose();
    const std::vector<CDrawCall> afterClose = recorder.Calls();
    const QImage after = picture();
    EXPECT_TRUE(inkNear(after, joinInside)) << "the joined line inside the uncovered area";
    EXPECT_FALSE(inkNear(after, joinOutside)) << "no joined line outside it";
    EXPECT_EQ(firstDifference(after, before, covered, false), "") << "outside the area the view kept its picture";

    recorder.Clear();
    repaintWhole();
    EXPECT_EQ(afterClose, recorder.Calls()) << "the close ran OnDraw once, as a whole repaint does";
    EXPECT_EQ(repaints(afterClose), 1);
    EXPECT_EQ(firstDifference(after, picture(), covered, true), "")
        << "inside the area it shows what a whole repaint shows";
}

// Without a window manager nothing else hands the keyboard back, and the
// accelerators would be dead until the user clicked the main window.
TEST_P(CoveringTest, TheMainWindowHasTheKeyboardAgainAfterwards)
{
    openAndClose();
    EXPECT_EQ(QApplication::activeWindow(), window());
}

const Covering coverings[] = {
    {"AboutBox", ID_APP_ABOUT, Shows::Dialog},
    {"FarewellDialog", ID_APP_EXIT, Shows::Dialog},
    {"MessageBox", ID_FILE_OPEN, Shows::MessageBox},
    {"FileDialog", ID_FILE_OPEN, Shows::FileDialog},
};

INSTANTIATE_TEST_SUITE_P(Windows, CoveringTest, testing::ValuesIn(coverings),
                         [](const testing::TestParamInfo<Covering>& info) { return info.param.name; });

TEST_F(UncoverTest, AMenuPutsBackWhatItCoveredWithoutARepaint)
{
    stroke({{200, 200}, {220, 210}});
    stroke({{300, 100}, {310, 120}});
    const QImage before = picture();
    QMenu* file = window()->menuBar()->actions().front()->menu();
    file->popup(widgetOf(view)->mapToGlobal(QPoint(150, 80)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    ASSERT_TRUE(file->geometry().intersects(QRect(widgetOf(view)->mapToGlobal(QPoint(0, 0)), viewArea().size())));
    recorder.Clear();
    file->hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ(picture(), before);
}

// The window system may tell of one change more than once; the view still
// draws once for it.
struct WindowChange {
    const char* name;
    void (*run)(QMainWindow* window);

    friend void PrintTo(const WindowChange& change, std::ostream* out) { *out << change.name; }
};

class WholeRepaintTest : public UncoverTest, public testing::WithParamInterface<WindowChange> {};

TEST_P(WholeRepaintTest, DrawsTheViewOnce)
{
    recorder.Clear();
    GetParam().run(window());
    QCoreApplication::processEvents();
    EXPECT_EQ(repaints(recorder.Calls()), 1);
}

const WindowChange windowChanges[] = {
    {"Resize", [](QMainWindow* window) { window->resize(window->size() + QSize(40, 30)); }},
    {"MinimizeAndRestore",
     [](QMainWindow* window) {
         window->showMinimized();
         QCoreApplication::processEvents();
         window->showNormal();
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, WholeRepaintTest, testing::ValuesIn(windowChanges),
                         [](const testing::TestParamInfo<WindowChange>& info) { return info.param.name; });

} // namespace
