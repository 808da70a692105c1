// The message box: Qt's, over the main window.
#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include "dlgpalette.h"
#include "modal.h"
#include "widgets.h"

namespace afx {
namespace {

// MessageIcon::None falls to the default and shows no picture.
QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

bool showMessageBox(WndLink* over, const std::string& text, const std::string& caption, MessageIcon icon)
{
    // Qt cannot create a widget before the application object exists, so this test must precede
    // the box.
    if (qApp == nullptr)
        return false;
    QMessageBox box(iconOf(icon), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    widgetOf(over));
    AfxApplyDialogColors(&box);
    // The result is dropped because OK is the only button: however the box is closed, the caller
    // learns only that it was shown.
    execModal(box);
    return true;
}

} // namespace afx
