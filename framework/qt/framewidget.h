// The main window under a CFrameWnd: menu bar, accelerators, icon and the
// recent-file entries; closing asks the frame; the view is repainted
// whenever the window shows again, and where a window of ours that lay over
// it went away.
#pragma once

#include <QMainWindow>
#include <QString>

#include "framelink.h"

class QAction;

namespace afx {

class FrameWidget : public QMainWindow, public FrameLink {
public:
    FrameWidget();

    void invalidate() override { update(); }

    void setMenu(const std::vector<RcMenuItem>& items, const CommandSink& onCommand,
                 const std::function<void()>& onPopup, const std::function<bool(UINT nID)>& isEnabled) override;
    void setAccelerators(const std::vector<RcAccelerator>& table, const CommandSink& onCommand) override;
    void setIcon(long nID) override;
    void placeByDefault() override;
    void setView(WndLink& view) override;
    void showRecentFiles(const std::vector<std::string>& paths, UINT firstID, UINT maxEntries,
                         const CommandSink& onCommand) override;
    bool isVisible() override { return QMainWindow::isVisible(); }
    void startShowing() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchExposure();
    void exposed();
    void windowGone(QWidget* window);

    // The template's item that the first recent-file entry takes the place of.
    QString m_recentPlaceholder;
    bool m_shownOnce = false;
    // Off the screen (hidden or minimized) since the view was last drawn whole.
    bool m_away = true;
};

} // namespace afx
