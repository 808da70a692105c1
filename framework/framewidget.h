// The main window under a CFrameWnd: closing asks the frame, and every time
// the system shows the window again the view is repainted.
#pragma once

#include <QMainWindow>

#include "wndlink.h"

namespace afx {

class FrameWidget : public QMainWindow, public WndLink {
public:
    FrameWidget();

    void invalidate() override { update(); }
    // Repaints the view whenever the window is exposed: shown, restored, uncovered.
    void watchExposure();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_exposed = false;
};

} // namespace afx
