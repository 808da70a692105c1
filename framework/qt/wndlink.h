// The tie between a window of the layer and the Qt widget under it. The tie
// back from widget to window is cut when the window is destroyed, so that
// late events reach nothing.
#pragma once

class CWnd;
class QImage;
class QWidget;

namespace afx {

class WndLink {
public:
    virtual ~WndLink() = default;

    virtual QWidget& widget() = 0;
    // Marks the whole window for a repaint.
    virtual void invalidate() = 0;
    // The image client-area drawing goes to; only a view keeps one.
    virtual QImage* surface() { return nullptr; }

    CWnd* owner() const { return m_owner; }
    void setOwner(CWnd* owner) { m_owner = owner; }

private:
    CWnd* m_owner = nullptr;
};

// The widget under a window; null while it has none.
QWidget* widgetOf(const CWnd* pWnd);
// The main window's widget, which modal windows belong to; null before there
// is one.
QWidget* mainWidget();

} // namespace afx
