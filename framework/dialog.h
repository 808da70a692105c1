// CDialog: a modal dialog box built from a DIALOG template of the resource
// script, in the application's dialog colours, placed relative to the client
// area of its parent or else of the main window.
#pragma once

#include <functional>

#include "wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Shows the dialog and returns the id of the button that closed it, or
    // -1 if it could not be shown.
    virtual int DoModal();
    void EndDialog(int nResult);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual BOOL OnInitDialog();
    UINT GetTemplateID() const { return m_nIDTemplate; }

protected:
    virtual void OnOK();
    virtual void OnCancel();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()
};

// Test seam: called with every modal dialog once it is shown, from inside
// its modal loop, so that a test can answer it.
using AfxModalHook = std::function<void(CDialog& dialog)>;
void AfxSetModalHook(AfxModalHook hook);
