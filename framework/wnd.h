// CWnd: a window of the layer. The toolkit's widget underneath is reached
// only through its link, which the programs built on the layer never see.
#pragma once

#include "cmdtarget.h"
#include "cstring.h"

class CDataExchange;

namespace afx {
class WndLink;
}

// How a window is shown, as passed to ShowWindow
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    void SetWindowText(const char* lpszString);
    CString GetWindowText() const;
    BOOL ShowWindow(int nCmdShow);
    // Marks the whole client area for a repaint, which happens on the next
    // turn of the message loop.
    void Invalidate(BOOL bErase = TRUE);
    // Carries out a pending repaint at once.
    void UpdateWindow();
    virtual BOOL DestroyWindow();

    // The tie to the widget underneath; for the layer itself.
    afx::WndLink* GetLink() const { return m_pLink; }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Called once the window is gone; windows that own themselves delete here.
    virtual void PostNcDestroy() {}
    // Takes the widget of the link as this window's; null lets it go.
    void AttachLink(afx::WndLink* pLink);

private:
    afx::WndLink* m_pLink = nullptr;
};

// The main window of the application; null before there is one.
CWnd* AfxGetMainWnd();
