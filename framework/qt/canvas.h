// Where a drawing context draws: an image, an optional clip outside which
// drawing is dropped, the default one-pixel black pen and the system font.
#pragma once

#include <string>

#include <QImage>
#include <QRect>
#include <QRegion>

#include "point.h"

namespace afx {

class Canvas {
public:
    explicit Canvas(QImage& image, const QRegion* clip = nullptr) : m_image(image), m_clip(clip) {}

    // Bresenham's line from `from` up to, not including, `to`.
    void line(CPoint from, CPoint to);
    // Black on an opaque white background, top-left corner at (x, y).
    void text(int x, int y, const std::string& text);

private:
    void plot(int x, int y);

    QImage& m_image;
    const QRegion* m_clip;
};

} // namespace afx
