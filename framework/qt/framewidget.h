// The main window under a CFrameWnd: closing asks the frame; the view is
// repainted whenever the window shows again, and where a window of ours
// that lay over it went away.
#pragma once

#include <QMainWindow>

#include "wndlink.h"

class CView;

namespace afx {

class FrameWidget : public QMainWindow, public WndLink {
public:
    FrameWidget();

    QWidget& widget() override { return *this; }
    void invalidate() override { update(); }
    // Starts the repaints once the window is on the screen.
    void watchExposure();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CView* view() const;
    void exposed();
    void windowGone(QWidget* window);

    bool m_shownOnce = false;
    // Off the screen (hidden or minimized) since the view was last drawn whole.
    bool m_away = true;
};

} // namespace afx
