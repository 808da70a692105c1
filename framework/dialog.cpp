// CDialog: running a dialog box modally and ending it.
#include "dialog.h"

#include <QTimer>

#include "diagnostics.h"
#include "qt/dialogwidget.h"
#include "qt/dlgcolors.h"
#include "qt/modal.h"
#include "qt/wndlink.h"
#include "resources.h"
#include "seam.h"
#include "stdres.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

void AfxSetModalHook(AfxModalHook hook)
{
    afx::seam<AfxModalHook>() = std::move(hook);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    const auto& dialogs = AfxGetResources().dialogs;
    const auto found = dialogs.find(m_nIDTemplate);
    if (found == dialogs.end()) {
        AfxTrace("Error: there is no dialog template %d\n", m_nIDTemplate);
        return -1;
    }
    QWidget* owner = m_pParentWnd != nullptr ? afx::widgetOf(m_pParentWnd) : afx::mainWidget();
    auto* widget = new afx::DialogWidget(owner, found->second);
    AttachLink(widget);
    AfxApplyDialogColors(widget);
    OnInitDialog();
    if (afx::seam<AfxModalHook>())
        QTimer::singleShot(0, widget, [this] { afx::seam<AfxModalHook>()(*this); });
    const int result = afx::execModal(*widget);
    widget->setOwner(nullptr);
    AttachLink(nullptr);
    delete widget;
    return result;
}

void CDialog::EndDialog(int nResult)
{
    if (auto* widget = dynamic_cast<afx::DialogWidget*>(GetLink()))
        widget->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
