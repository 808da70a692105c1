// The widget under a CView: it keeps the backing image, erases it where it
// is invalid and has the view paint it again (WM_PAINT), and passes the mouse
// on only while the pointer is over the client area.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "cmdtarget.h"
#include "wndlink.h"

class QMouseEvent;

namespace afx {

class ViewWidget : public QWidget, public WndLink {
public:
    explicit ViewWidget(QWidget* parent);

    QImage& image() { return m_image; }
    void invalidate() override { invalidate(rect()); }
    void redraw() override { redraw(rect()); }
    std::unique_ptr<Canvas> clientCanvas() override;
    std::unique_ptr<Canvas> paintCanvas() override;
    // Adds an area, in view coordinates, to what the next paint erases and
    // draws again.
    void invalidate(const QRegion& area);
    // Erases the area of the image at once and has the view paint it; the
    // paint's drawing is clipped to it.
    void redraw(const QRegion& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void deliver(UINT message, const QMouseEvent* event);
    int screenScale() const;
    void newImage();

    QImage m_image;
    QRegion m_invalid;
    // What the repaint under way draws, when it is not the whole view.
    const QRegion* m_paintClip = nullptr;
    bool m_painting = false;
};

} // namespace afx
