// CWnd: the operations every window of the layer shares.
#include "wnd.h"

#include <QWidget>

#include "diagnostics.h"
#include "qt/wndlink.h"

static const char THIS_FILE[] = "wnd";

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace afx {

QWidget* widgetOf(const CWnd* pWnd)
{
    WndLink* link = pWnd != nullptr ? pWnd->GetLink() : nullptr;
    return link != nullptr ? &link->widget() : nullptr;
}

QWidget* mainWidget()
{
    return widgetOf(AfxGetMainWnd());
}

} // namespace afx

CWnd::~CWnd()
{
    if (m_pLink == nullptr)
        return;
    m_pLink->setOwner(nullptr);
    delete &m_pLink->widget();
}

void CWnd::AttachLink(afx::WndLink* pLink)
{
    m_pLink = pLink;
    if (pLink != nullptr)
        pLink->setOwner(this);
}

void CWnd::SetWindowText(const char* lpszString)
{
    if (QWidget* widget = afx::widgetOf(this))
        widget->setWindowTitle(QString::fromUtf8(lpszString));
}

CString CWnd::GetWindowText() const
{
    const QWidget* widget = afx::widgetOf(this);
    return widget != nullptr ? CString(widget->windowTitle().toStdString()) : CString();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* widget = afx::widgetOf(this);
    if (widget == nullptr)
        return FALSE;
    const BOOL wasVisible = widget->isVisible() ? TRUE : FALSE;
    widget->setVisible(nCmdShow != SW_HIDE);
    return wasVisible;
}

void CWnd::Invalidate(BOOL)
{
    if (m_pLink != nullptr)
        m_pLink->invalidate();
}

void CWnd::UpdateWindow()
{
    if (QWidget* widget = afx::widgetOf(this))
        widget->repaint();
}

// The widget goes with the next turn of the message loop: this may run
// inside one of its own event handlers.
BOOL CWnd::DestroyWindow()
{
    if (m_pLink == nullptr)
        return FALSE;
    QWidget& widget = m_pLink->widget();
    m_pLink->setOwner(nullptr);
    m_pLink = nullptr;
    widget.hide();
    widget.deleteLater();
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
