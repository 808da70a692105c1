// Drawing lines and text into an image.
#include "canvas.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetrics>
#include <QPainter>

namespace afx {
namespace {

constexpr QRgb penColour = 0xff000000;
// Used only to widen the touched bounds in line(); plot() sets a single pixel whatever this says.
constexpr int penWidth = 1;

QFont systemFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

// The image is taken for writing, and its size read, once, here, not for
// every pixel.
Canvas::Canvas(QImage& image, const QRegion* clip)
    : m_image(image), m_clip(clip), m_pixels(reinterpret_cast<QRgb*>(image.bits())),
      m_stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
      m_width(static_cast<unsigned>(image.width())), m_height(static_cast<unsigned>(image.height()))
{
}

void Canvas::plot(int x, int y)
{
    // The casts fold the negative check into the upper one: an x of -1 becomes 4294967295 and
    // fails against the width.
    if (static_cast<unsigned>(x) >= m_width || static_cast<unsigned>(y) >= m_height)
        return;
    if (m_clip == nullptr || m_clip->contains(QPoint(x, y)))
        m_pixels[y * m_stride + x] = penColour;
}

QRect Canvas::touched() const
{
    // Left beyond right means an empty range and gives a null QRect. The two-point constructor
    // counts both corners as inside.
    return m_left > m_right ? QRect() : QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom));
}

void Canvas::line(CPoint from, CPoint to)
{
    const auto [left, right] = std::minmax(from.x, to.x);
    const auto [top, bottom] = std::minmax(from.y, to.y);
    // The bounds grow by the pen's width on each side and ignore the clip: (2,5) to (8,5) gives
    // 1,4 to 9,6.
    m_left = std::min(m_left, left - penWidth);
    m_right = std::max(m_right, right + penWidth);
    m_top = std::min(m_top, top - penWidth);
    m_bottom = std::max(m_bottom, bottom + penWidth);
    int x = from.x;
    int y = from.y;
    const int dx = std::abs(to.x - x);
    const int dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1;
    const int sy = y < to.y ? 1 : -1;
    // Bresenham's error term, with dy kept negative. From (0,0) to (3,1) it starts at 3 - 1 = 2
    // and plots (0,0), (1,0) and (2,1). The loop ends on reaching the end point, which stays
    // undrawn, so equal ends plot nothing.
    int error = dx + dy;
    while (x != to.x || y != to.y) {
        plot(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Canvas::text(int x, int y, const std::string& text)
{
    QPainter painter(&m_image);
    if (m_clip != nullptr)
        painter.setClipRegion(*m_clip);
    const QFont font = systemFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::OpaqueMode);
    const QFontMetrics metrics(font);
    const QString shown = QString::fromStdString(text);
    // drawText wants the baseline, so the ascent is added to put the top at y.
    painter.drawText(x, y + metrics.ascent(), shown);
    m_left = std::min(m_left, x - 1);
    m_top = std::min(m_top, y - 1);
    m_right = std::max(m_right, x + metrics.horizontalAdvance(shown));
    m_bottom = std::max(m_bottom, y + metrics.height());
}

} // namespace afx
