// Running a dialog box, message box or file dialog modally over the main window.
#include "modal.h"

#include <QDialog>


namespace afx {

int execModal(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    const int result = dialog.exec();
    if (QWidget* owner = dialog.parentWidget())
        owner->window()->activateWindow();
    return result;
}

} // namespace afx
