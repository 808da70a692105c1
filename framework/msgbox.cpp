// Message boxes over the main window, captioned with the application title.
#include "msgbox.h"

#include <QApplication>
#include <QMessageBox>

#include "qt/dlgcolors.h"
#include "qt/modal.h"
#include "qt/wndlink.h"
#include "seam.h"
#include "stdres.h"
#include "trace.h"

namespace {

std::string caption()
{
    const char* title = AfxGetAppName();
    return title != nullptr ? title : "";
}

QMessageBox::Icon iconOf(UINT nType)
{
    switch (nType & 0x00F0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

void AfxSetMessageBoxHandler(AfxMessageBoxHandler handler)
{
    afx::seam<AfxMessageBoxHandler>() = std::move(handler);
}

int AfxMessageBox(const char* lpszText, UINT nType)
{
    const AfxMessageBoxRequest request{lpszText, caption(), nType};
    if (afx::seam<AfxMessageBoxHandler>())
        return afx::seam<AfxMessageBoxHandler>()(request);
    if (qApp == nullptr) {
        AfxTrace("%s: %s\n", request.caption.c_str(), lpszText);
        return IDOK;
    }
    QMessageBox box(iconOf(nType), QString::fromStdString(request.caption), QString::fromUtf8(lpszText),
                    QMessageBox::Ok, afx::mainWidget());
    AfxApplyDialogColors(&box);
    afx::execModal(box);
    return IDOK;
}

int AfxMessageBox(UINT nIDPrompt, UINT nType)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType);
}

void AfxFormatString1(CString& rString, UINT nIDS, const char* lpsz1)
{
    CString format;
    format.LoadString(nIDS);
    std::string text = format.str();
    const std::size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, lpsz1);
    rString = CString(text);
}
