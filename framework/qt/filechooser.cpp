// The file dialog: Qt's own (not the desktop's), showing every file.
#include "filechooser.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include "dlgpalette.h"
#include "modal.h"
#include "widgets.h"

namespace afx {
namespace {

// Qt sizes the detail columns for short samples of a size, a type and a date,
// which real ones outgrow. Each column but the name follows its contents, the
// name takes the rest, and the dialog opens wide enough for all of them. On a
// screen without that room the dialog takes what there is and the name, too,
// follows its contents: the list scrolls sideways rather than cut names short.
void fitColumns(QFileDialog& dialog)
{
    const QFontMetrics metrics(dialog.font());
    const QSize wanted(metrics.averageCharWidth() * 110, metrics.height() * 28);
    const QScreen* screen = dialog.screen();
    const QSize room = screen != nullptr ? screen->availableGeometry().size() : wanted;
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        if (wanted.width() <= room.width())
            header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    dialog.resize(wanted.boundedTo(room));
}

} // namespace

std::optional<std::string> chooseFile(WndLink* over, bool open, const std::string& title, const std::string& fileName,
                                      const std::string& filter)
{
    QFileDialog dialog(widgetOf(over), QString::fromStdString(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The filter's name from the string table says "*.*"; the pattern after
    // it, hidden, is "*", so that names without a dot are listed as well.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QString::fromStdString(filter) + " (*)");
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (!fileName.empty())
        dialog.selectFile(QString::fromStdString(fileName));
    fitColumns(dialog);
    AfxApplyDialogColors(&dialog);
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

} // namespace afx
