// Backing image, repaints and mouse delivery of a view.
#include "viewwidget.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "canvas.h"
#include "dc.h"
#include "view.h"

namespace afx {
namespace {

// The context a repaint draws with, on the view's backing image.
class RepaintDC : public CDC {
public:
    RepaintDC(QImage& surface, const QRegion* pClip) : CDC(std::make_unique<Canvas>(surface, pClip)) {}
};

UINT mouseFlags(const QMouseEvent* event)
{
    UINT flags = 0;
    if (event->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (event->buttons() & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

} // namespace

ViewWidget::ViewWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ViewWidget::invalidate(const QRegion& area)
{
    m_invalid += area;
    update(area);
}

// The system window colour is white. A repaint of the whole view draws
// unclipped, the fast path for a drawing of a million points.
void ViewWidget::redraw(const QRegion& area)
{
    auto* view = static_cast<CView*>(owner());
    const QRegion clip = area & rect();
    if (view == nullptr || clip.isEmpty())
        return;
    CDrawRecorder::Record({CDrawCall::Erase, 0, 0, {}});
    {
        QPainter painter(&m_image);
        for (const QRect& rect : clip)
            painter.fillRect(rect, Qt::white);
    }
    RepaintDC dc(m_image, clip == QRegion(rect()) ? nullptr : &clip);
    view->OnDraw(&dc);
    update(clip.boundingRect());
}

// Only what was invalidated is drawn again; the rest of the image keeps what
// it showed, strokes drawn one by one included. A window moved to a screen of
// another pixel density gets a new image, drawn whole.
void ViewWidget::paintEvent(QPaintEvent* event)
{
    if (m_image.devicePixelRatio() != screenScale())
        newImage();
    if (!m_invalid.isEmpty())
        redraw(std::exchange(m_invalid, QRegion()));
    const QRect area = event->rect();
    const int scale = static_cast<int>(m_image.devicePixelRatio());
    QPainter(this).drawImage(area, m_image, QRect(area.topLeft() * scale, area.size() * scale));
}

// Either direction repaints the whole view.
void ViewWidget::resizeEvent(QResizeEvent*)
{
    newImage();
}

// Whole image pixels per view pixel, so that a view pixel is a square of them
// and a one-pixel pen stays one view pixel wide; at a fractional ratio the
// screen scales the image the rest of the way.
int ViewWidget::screenScale() const
{
    return std::max(1, qRound(devicePixelRatioF()));
}

// The image has the screen's resolution: text and lines are drawn as sharp as
// the screen shows them, not enlarged from view pixels.
void ViewWidget::newImage()
{
    const int scale = screenScale();
    m_image = QImage(size() * scale, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(scale);
    m_image.fill(Qt::white);
    invalidate();
}

void ViewWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        deliver(WM_LBUTTONDOWN, event);
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        deliver(WM_LBUTTONUP, event);
}

// The second press of a double-click is a message of its own, not a press.
void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        deliver(WM_LBUTTONDBLCLK, event);
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    deliver(WM_MOUSEMOVE, event);
}

// Qt keeps reporting to the widget a button was pressed in, wherever the
// pointer goes; the view must hear only what happens over it.
void ViewWidget::deliver(UINT message, const QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (owner() == nullptr || !rect().contains(pos))
        return;
    AFX_MSG msg;
    msg.message = message;
    msg.nFlags = mouseFlags(event);
    msg.point = CPoint(pos.x(), pos.y());
    owner()->OnWndMsg(msg);
}

} // namespace afx
