// Drawing into a backing image with the default pen and font, and the
// recording of drawing calls.
#include "dc.h"

#include <cstdlib>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "wnd.h"

IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)

namespace {

CDrawRecorder* activeRecorder = nullptr;

constexpr QRgb penColour = 0xff000000;

void plot(QImage& image, const QRegion* clip, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    if (clip == nullptr || clip->contains(QPoint(x, y)))
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = penColour;
}

// Bresenham's line from (x0, y0) up to, not including, (x1, y1).
void drawLine(QImage& image, const QRegion* clip, int x0, int y0, int x1, int y1)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        plot(image, clip, x0, y0);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

QFont systemFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

CPoint CDC::MoveTo(int x, int y)
{
    CDrawRecorder::Record({CDrawCall::MoveTo, x, y, {}});
    const CPoint previous = m_current;
    m_current = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    CDrawRecorder::Record({CDrawCall::LineTo, x, y, {}});
    if (m_pSurface != nullptr)
        drawLine(*m_pSurface, m_pClip, m_current.x, m_current.y, x, y);
    m_current = CPoint(x, y);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    CDrawRecorder::Record({CDrawCall::TextOut, x, y, str.str()});
    if (m_pSurface == nullptr)
        return TRUE;
    QPainter painter(m_pSurface);
    if (m_pClip != nullptr)
        painter.setClipRegion(*m_pClip);
    const QFont font = systemFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.drawText(x, y + QFontMetrics(font).ascent(), QString::fromStdString(str.str()));
    return TRUE;
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    m_pSurface = pWnd->GetSurface();
}

CClientDC::~CClientDC()
{
    if (m_pWnd->GetWidget() != nullptr)
        m_pWnd->GetWidget()->update();
}

CDrawRecorder::CDrawRecorder() : m_pPrevious(activeRecorder)
{
    activeRecorder = this;
}

CDrawRecorder::~CDrawRecorder()
{
    activeRecorder = m_pPrevious;
}

void CDrawRecorder::Record(CDrawCall call)
{
    if (activeRecorder != nullptr)
        activeRecorder->m_calls.push_back(std::move(call));
}
