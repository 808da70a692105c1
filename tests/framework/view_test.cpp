// The mouse as a view hears it, only over its client area; drawing straight
// to its backing image; and repaints that erase it and call OnDraw.
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include "layerapp.h"

namespace {

class ViewTest : public LayerRun {
protected:
    void SetUp() override
    {
        LayerRun::SetUp();
        QCoreApplication::processEvents();
    }
    QWidget* widget() const { return widgetOf(view()); }

    // Sent to the widget as Qt does while it holds the mouse, wherever the pointer is.
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos)
    {
        QMouseEvent event(type, QPointF(pos), QPointF(widget()->mapToGlobal(pos)), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &event);
    }
    int pixel(int x, int y) const { return surfaceOf(view())->pixel(x, y) == ink ? 1 : 0; }
};

TEST_F(ViewTest, MessagesOnlyWhileThePointerIsOverTheClientArea)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 20});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {30, 40});
    const int outside = widget()->width() + 5;
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {outside, 40});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {outside, 40});
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {-5, 40});
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {60, 70});
    EXPECT_EQ(view()->mouse, (std::vector<MouseMessage>{{WM_LBUTTONDOWN, MK_LBUTTON, CPoint(10, 20)},
                                                        {WM_MOUSEMOVE, MK_LBUTTON, CPoint(30, 40)},
                                                        {WM_MOUSEMOVE, 0, CPoint(60, 70)}}));
}

// Qt's own handling would turn it into a second press.
TEST_F(ViewTest, TheSecondPressOfADoubleClickIsADoubleClickMessage)
{
    QTest::mouseDClick(widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    std::vector<UINT> messages;
    for (const MouseMessage& m : view()->mouse)
        messages.push_back(m.message);
    EXPECT_EQ(messages, (std::vector<UINT>{WM_LBUTTONDBLCLK}));
}

TEST_F(ViewTest, OtherButtonsSendNoButtonMessages)
{
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {10, 20});
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {10, 20});
    EXPECT_TRUE(view()->mouse.empty());
}

TEST_F(ViewTest, ClientDrawingLandsInTheImageAndLinesStopBeforeTheirEnd)
{
    {
        CClientDC dc(view());
        dc.MoveTo(5, 5);
        dc.LineTo(9, 5);
        dc.LineTo(9, 8);
    }
    EXPECT_EQ((std::vector<int>{pixel(4, 5), pixel(5, 5), pixel(8, 5), pixel(9, 5), pixel(9, 7), pixel(9, 8)}),
              (std::vector<int>{0, 1, 1, 1, 1, 0}));
}

// What shows again after client-area drawing is the drawing's own rectangle
// with the pen's width around it, not the whole view.
TEST_F(ViewTest, ClientDrawingShowsAgainOnlyWhereItDrew)
{
    struct PaintAreas : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } areas;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()->window()));
    // What showing the window owes is painted now, not during what is measured:
    // the layout settles, the first paint draws the view again, which owes
    // one more to show it.
    QCoreApplication::sendPostedEvents();
    widget()->repaint();
    widget()->repaint();
    widget()->installEventFilter(&areas);
    {
        CClientDC dc(view());
        dc.MoveTo(60, 50);
        dc.LineTo(30, 40);
    }
    QCoreApplication::processEvents();
    widget()->removeEventFilter(&areas);
    EXPECT_EQ(areas.painted, QRegion(QRect(QPoint(29, 39), QPoint(61, 51))));
}

TEST_F(ViewTest, ARepaintErasesTheImageAndCallsOnDraw)
{
    {
        CClientDC dc(view());
        dc.MoveTo(50, 50);
        dc.LineTo(60, 60);
    }
    CDrawRecorder recorder;
    trail().clear();
    view()->Repaint();
    EXPECT_EQ(pixel(50, 50), 0);
    EXPECT_EQ(pixel(10, 10), 1);
    EXPECT_EQ(trail(), (std::vector<std::string>{"draw"}));
    EXPECT_EQ(recorder.Calls(), (std::vector<CDrawCall>{{CDrawCall::Erase, 0, 0, {}},
                                                       {CDrawCall::MoveTo, 10, 10, {}},
                                                       {CDrawCall::LineTo, 20, 10, {}}}));
}

// Bigger or smaller, the whole view is drawn again.
TEST_F(ViewTest, ResizingRepaintsInBothDirections)
{
    QWidget* window = widgetOf(frame());
    for (QSize size : {window->size() + QSize(40, 30), window->size() - QSize(80, 60)}) {
        trail().clear();
        window->resize(size);
        QCoreApplication::processEvents();
        EXPECT_FALSE(trail().empty()) << size.width();
        EXPECT_EQ(surfaceOf(view())->size(), widget()->size());
        EXPECT_EQ(pixel(10, 10), 1) << "the new image holds the drawing";
    }
}

TEST_F(ViewTest, InvalidateRepaintsOnTheNextPaintOnly)
{
    trail().clear();
    widget()->update();
    QCoreApplication::processEvents();
    EXPECT_TRUE(trail().empty());
    view()->Invalidate();
    QCoreApplication::processEvents();
    EXPECT_EQ(trail(), (std::vector<std::string>{"draw"}));
}

TEST_F(ViewTest, TextHasItsTopLeftCornerAtThePointOnWhite)
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ImageDC dc(&image);
    CDrawRecorder recorder;
    dc.TextOut(20, 10, CString("HALLO"));
    EXPECT_EQ(recorder.Calls(), (std::vector<CDrawCall>{{CDrawCall::TextOut, 20, 10, "HALLO"}}));
    EXPECT_EQ(image.pixel(19, 10), QColor(Qt::gray).rgb());
    EXPECT_EQ(image.pixel(20, 9), QColor(Qt::gray).rgb());
    bool black = false;
    bool white = false;
    for (int x = 20; x < 60; ++x)
        for (int y = 10; y < 25; ++y) {
            black = black || image.pixel(x, y) == ink;
            white = white || image.pixel(x, y) == 0xffffffff;
        }
    EXPECT_TRUE(black);
    EXPECT_TRUE(white);
}

} // namespace
