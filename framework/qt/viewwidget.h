// The widget under a CView: it keeps the backing image, draws the view again
// where it is invalid, and passes the mouse on only while the pointer is over
// the client area.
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

    QWidget& widget() override { return *this; }
    QImage& image() { return m_image; }
    QImage* surface() override { return &m_image; }
    void invalidate() override { invalidate(rect()); }
    // Adds an area, in view coordinates, to what the next paint erases and
    // draws again.
    void invalidate(const QRegion& area);
    // Erases the area of the image at once and calls the view's OnDraw,
    // whose drawing is clipped to it.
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
};

} // namespace afx
