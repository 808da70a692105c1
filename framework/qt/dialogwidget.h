// The modal dialog box under a CDialog, laid out from a DIALOG template:
// dialog units turned into pixels for a sans font of the template's size
// (8 points when it names none), buttons sending their ids as commands, Esc
// and Close sending IDCANCEL.
#pragma once

#include <QDialog>

#include "rcscript.h"
#include "wndlink.h"

namespace afx {

class DialogWidget : public QDialog, public WndLink {
public:
    DialogWidget(QWidget* owner, const RcDialog& dialog);

    void invalidate() override { update(); }
    void reject() override;

    // Dialog units to pixels for this dialog's font.
    QPoint toPixels(int x, int y) const;

private:
    void addControl(const RcControl& control);
    void sendCommand(long id);

    int m_baseX;
    int m_baseY;
};

// The top-left corner of a window's client area on the screen.
QPoint clientOrigin(QWidget* window);

} // namespace afx
