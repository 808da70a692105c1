// A canvas on an image, with an optional clip outside which drawing is
// dropped. It keeps the rectangle its drawing touched, so that only that needs to be
// shown again.
#pragma once

#include <string>

#include <QImage>
#include <QRect>
#include <QRegion>

#include "canvas.h"

namespace afx {

class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(QImage& image, const QRegion* clip = nullptr);

    // Bresenham's line from `from` up to, not including, `to`, one view pixel
    // wide, drawn at the image's resolution.
    void line(CPoint from, CPoint to) override;
    // Black on an opaque white background, top-left corner at (x, y).
    void text(int x, int y, const std::string& text) override;

    // What the drawing so far covers, in view coordinates, the pen's width
    // around lines included.
    QRect touched() const;

private:
    void plot(int x, int y);
    void dot(int x, int y);

    QImage& m_image;
    const QRegion* m_clip;
    // Image pixels per view pixel: the image's device pixel ratio, a whole number.
    int m_scale;
    QRgb* m_pixels;
    qsizetype m_stride; // pixels per row
    unsigned m_width;
    unsigned m_height;
    // Corners of what was touched, kept as plain numbers: a repaint adds
    // to them a million times.
    int m_left = 1 << 30, m_top = 1 << 30, m_right = -(1 << 30), m_bottom = -(1 << 30);
};

} // namespace afx
