// CDialog: running a dialog box modally and ending it.
#include "dialog.h"

#include "diagnostics.h"
#include "qt/dialogbox.h"
#include "resources.h"
#include "seam.h"
#include "stdres.h"

// Runs a dialog from template lookup to teardown within one DoModal call. The window is built and
// attached, OnInitDialog runs the first data exchange, and the modal loop lasts until EndDialog
// hands over the result that DoModal returns. OK and Cancel arrive as commands through the message
// map.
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
    const CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    afx::WndLink* link = afx::newDialogWindow(owner != nullptr ? owner->GetLink() : nullptr, found->second);
    AttachLink(link);
    OnInitDialog();
    std::function<void()> onShown;
    // Without a hook onShown stays empty; the captured this outlives the modal loop, which runs
    // inside this call.
    if (afx::seam<AfxModalHook>())
        onShown = [this] { afx::seam<AfxModalHook>()(*this); };
    const int result = afx::runModalDialog(*link, onShown);
    // Owner and link are cleared before the delete, so that neither side keeps a pointer to the
    // other; the next DoModal builds a new window.
    link->setOwner(nullptr);
    AttachLink(nullptr);
    delete link;
    return result;
}

void CDialog::EndDialog(int nResult)
{
    afx::endModalDialog(GetLink(), nResult);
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
    // The exchange comes first, before the modal loop is told to end.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
