// Running a dialog box, message box or file dialog modally over the main window.
#include "modal.h"

#include <QDialog>

#include "winapp.h"
#include "wnd.h"

namespace afx {

QWidget* mainWidget()
{
    const CWnd* mainWnd = AfxGetMainWnd();
    return mainWnd != nullptr ? mainWnd->GetWidget() : nullptr;
}

int execModal(QDialog& dialog)
{
    const int result = dialog.exec();
    if (QWidget* owner = dialog.parentWidget())
        owner->window()->activateWindow();
    return result;
}

} // namespace afx
