// Drawing lines and text into an image.
#include "canvas.h"

#include <cstdlib>

#include <QFontMetrics>
#include <QPainter>

namespace afx {
namespace {

constexpr QRgb penColour = 0xff000000;

QFont systemFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

void Canvas::plot(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return;
    if (m_clip == nullptr || m_clip->contains(QPoint(x, y)))
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = penColour;
}

void Canvas::line(CPoint from, CPoint to)
{
    int x = from.x;
    int y = from.y;
    const int dx = std::abs(to.x - x);
    const int dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1;
    const int sy = y < to.y ? 1 : -1;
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
    painter.drawText(x, y + QFontMetrics(font).ascent(), QString::fromStdString(text));
}

} // namespace afx
