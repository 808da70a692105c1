// Backing image, repaints and mouse delivery of a view.
#include "viewwidget.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "imagecanvas.h"
#include "viewlink.h"
#include "widgets.h"

namespace afx {
namespace {

// Client-area drawing: when it is done, only what it touched is shown again,
// so that a stroke costs the same in a small window and a large one.
class ClientCanvas : public ImageCanvas {
public:
    ClientCanvas(QWidget& widget, QImage& image) : ImageCanvas(image), m_widget(widget) {}
    ~ClientCanvas() override
    {
        if (touched().isValid())
            m_widget.update(touched());
    }

private:
    QWidget& m_widget;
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

WndLink* newViewWindow(WndLink* frame)
{
    return new ViewWidget(widgetOf(frame));
}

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
    const QRegion clip = area & rect();
    if (owner() == nullptr || clip.isEmpty())
        return;
    {
        QPainter painter(&m_image);
        for (const QRect& rect : clip)
            painter.fillRect(rect, Qt::white);
    }
    m_paintClip = clip == QRegion(rect()) ? nullptr : &clip;
    m_painting = true;
    AFX_MSG msg;
    msg.message = WM_PAINT;
    owner()->OnWndMsg(msg);
    m_painting = false;
    m_paintClip = nullptr;
    update(clip.boundingRect());
}

std::unique_ptr<Canvas> ViewWidget::clientCanvas()
{
    return std::make_unique<ClientCanvas>(*this, m_image);
}

std::unique_ptr<Canvas> ViewWidget::paintCanvas()
{
    return m_painting ? std::make_unique<ImageCanvas>(m_image, m_paintClip) : nullptr;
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
