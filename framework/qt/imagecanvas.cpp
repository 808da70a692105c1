// Drawing lines and text into an image, for a canvas.
#include "imagecanvas.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetrics>
#include <QPainter>

namespace afx {
namespace {

constexpr QRgb penColour = 0xff000000;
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
ImageCanvas::ImageCanvas(QImage& image, const QRegion* clip)
    : m_image(image), m_clip(clip), m_scale(static_cast<int>(image.devicePixelRatio())),
      m_pixels(reinterpret_cast<QRgb*>(image.bits())),
      m_stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
      m_width(static_cast<unsigned>(image.width())), m_height(static_cast<unsigned>(image.height()))
{
}

// One image pixel; the clip is in view coordinates.
void ImageCanvas::plot(int x, int y)
{
    if (static_cast<unsigned>(x) >= m_width || static_cast<unsigned>(y) >= m_height)
        return;
    if (m_clip == nullptr || m_clip->contains(QPoint(x / m_scale, y / m_scale)))
        m_pixels[y * m_stride + x] = penColour;
}

// A square of one view pixel's size with its top-left corner at (x, y).
void ImageCanvas::dot(int x, int y)
{
    for (int dy = 0; dy < m_scale; ++dy)
        for (int dx = 0; dx < m_scale; ++dx)
            plot(x + dx, y + dy);
}

QRect ImageCanvas::touched() const
{
    return m_left > m_right ? QRect() : QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom));
}

// The line runs at the image's resolution, a dot of one view pixel at each
// step; the last `m_scale` steps are left out, as the one of the end point is
// at scale 1, so that the dots stop where the end point's pixel begins.
void ImageCanvas::line(CPoint from, CPoint to)
{
    const auto [left, right] = std::minmax(from.x, to.x);
    const auto [top, bottom] = std::minmax(from.y, to.y);
    m_left = std::min(m_left, left - penWidth);
    m_right = std::max(m_right, right + penWidth);
    m_top = std::min(m_top, top - penWidth);
    m_bottom = std::max(m_bottom, bottom + penWidth);
    int x = from.x * m_scale;
    int y = from.y * m_scale;
    const int toX = to.x * m_scale;
    const int toY = to.y * m_scale;
    const int dx = std::abs(toX - x);
    const int dy = -std::abs(toY - y);
    const int sx = x < toX ? 1 : -1;
    const int sy = y < toY ? 1 : -1;
    int error = dx + dy;
    for (int steps = std::max(dx, -dy) - (m_scale - 1); steps > 0; --steps) {
        dot(x, y);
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

void ImageCanvas::text(int x, int y, const std::string& text)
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
    painter.drawText(x, y + metrics.ascent(), shown);
    m_left = std::min(m_left, x - 1);
    m_top = std::min(m_top, y - 1);
    m_right = std::max(m_right, x + metrics.horizontalAdvance(shown));
    m_bottom = std::max(m_bottom, y + metrics.height());
}

} // namespace afx
