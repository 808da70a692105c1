// CWnd: the operations every window of the layer shares.
#include "wnd.h"

#include "diagnostics.h"
#include "mainwnd.h"
#include "qt/wndlink.h"

// Forwards window operations to the toolkit widget through m_pLink and does nothing, or returns an
// empty or false result, while there is no link. Window and link point at each other; the
// destructor and DestroyWindow clear the link's end before the widget goes, so that its late
// events find no owner.
static const char THIS_FILE[] = "wnd";

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

afx::WndLink* afx::mainWindowLink()
{
    const CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetLink() : nullptr;
}

CWnd::~CWnd()
{
    if (m_pLink == nullptr)
        return;
    m_pLink->setOwner(nullptr);
    delete m_pLink;
}

void CWnd::AttachLink(afx::WndLink* pLink)
{
    m_pLink = pLink;
    if (pLink != nullptr)
        pLink->setOwner(this);
}

void CWnd::SetWindowText(const char* lpszString)
{
    if (m_pLink != nullptr)
        m_pLink->setTitle(lpszString);
}

CString CWnd::GetWindowText() const
{
    return m_pLink != nullptr ? CString(m_pLink->title()) : CString();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (m_pLink == nullptr)
        return FALSE;
    return m_pLink->setVisible(nCmdShow != SW_HIDE) ? TRUE : FALSE;
}

void CWnd::Invalidate(BOOL)
{
    if (m_pLink != nullptr)
        m_pLink->invalidate();
}

void CWnd::UpdateWindow()
{
    if (m_pLink != nullptr)
        m_pLink->repaintNow();
}

BOOL CWnd::DestroyWindow()
{
    if (m_pLink == nullptr)
        return FALSE;
    afx::WndLink* link = m_pLink;
    link->setOwner(nullptr);
    // Cleared before PostNcDestroy, which may delete this object: the destructor then finds null
    // and does not delete the widget already handed to destroyLater.
    m_pLink = nullptr;
    link->destroyLater();
    // Comes last because an override such as CView's deletes the object; no member may be used
    // after it.
    PostNcDestroy();
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::AssertValid() const
{
    CCmdTarget::AssertValid();
    if (m_pLink != nullptr)
        ASSERT(m_pLink->owner() == this);
}

void CWnd::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "window title = \"" << GetWindowText().str() << "\"\n";
}
