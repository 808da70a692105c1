// File dialogs: Qt's own (not the desktop's), showing every file.
#include "filedialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include "cstring.h"
#include "qt/dlgcolors.h"
#include "qt/modal.h"
#include "qt/wndlink.h"
#include "seam.h"
#include "stdres.h"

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

void AfxSetFileDialogHandler(AfxFileDialogHandler handler)
{
    afx::seam<AfxFileDialogHandler>() = std::move(handler);
}

std::optional<std::string> AfxRunFileDialog(const AfxFileDialogRequest& request)
{
    if (afx::seam<AfxFileDialogHandler>())
        return afx::seam<AfxFileDialogHandler>()(request);
    QFileDialog dialog(afx::mainWidget(), QString::fromStdString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The filter's name from the string table says "*.*"; the pattern after
    // it, hidden, is "*", so that names without a dot are listed as well.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QString::fromStdString(request.filter) + " (*)");
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdString(request.fileName));
    fitColumns(dialog);
    AfxApplyDialogColors(&dialog);
    if (afx::execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> AfxRunStdFileDialog(bool open, const std::string& fileName)
{
    CString title;
    CString filter;
    title.LoadString(open ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE);
    filter.LoadString(AFX_IDS_ALLFILTER);
    return AfxRunFileDialog({open, title.str(), fileName, filter.str()});
}
