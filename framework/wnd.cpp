// CWnd: the operations every window of the layer shares.
#include "wnd.h"

#include <QWidget>

#include "diagnostics.h"
#include "wndlink.h"

static const char THIS_FILE[] = "wnd";

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

afx::WndLink* linkOf(QWidget* pWidget)
{
    return dynamic_cast<afx::WndLink*>(pWidget);
}

} // namespace

CWnd::~CWnd()
{
    if (m_pWidget == nullptr)
        return;
    if (afx::WndLink* link = linkOf(m_pWidget))
        link->setOwner(nullptr);
    delete m_pWidget;
}

void CWnd::AttachWidget(QWidget* pWidget)
{
    m_pWidget = pWidget;
    if (afx::WndLink* link = linkOf(pWidget))
        link->setOwner(this);
}

void CWnd::SetWindowText(const char* lpszString)
{
    if (m_pWidget != nullptr)
        m_pWidget->setWindowTitle(QString::fromUtf8(lpszString));
}

CString CWnd::GetWindowText() const
{
    return m_pWidget != nullptr ? CString(m_pWidget->windowTitle().toStdString()) : CString();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (m_pWidget == nullptr)
        return FALSE;
    const BOOL wasVisible = m_pWidget->isVisible() ? TRUE : FALSE;
    m_pWidget->setVisible(nCmdShow != SW_HIDE);
    return wasVisible;
}

void CWnd::Invalidate(BOOL)
{
    if (m_pWidget == nullptr)
        return;
    if (afx::WndLink* link = linkOf(m_pWidget))
        link->invalidate();
    else
        m_pWidget->update();
}

void CWnd::UpdateWindow()
{
    if (m_pWidget != nullptr)
        m_pWidget->repaint();
}

// The widget goes with the next turn of the message loop: this may run
// inside one of its own event handlers.
BOOL CWnd::DestroyWindow()
{
    if (m_pWidget == nullptr)
        return FALSE;
    QWidget* widget = m_pWidget;
    m_pWidget = nullptr;
    if (afx::WndLink* link = linkOf(widget))
        link->setOwner(nullptr);
    widget->hide();
    widget->deleteLater();
    PostNcDestroy();
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::AssertValid() const
{
    CCmdTarget::AssertValid();
    if (m_pWidget != nullptr)
        ASSERT(linkOf(m_pWidget) == nullptr || linkOf(m_pWidget)->owner() == this);
}

void CWnd::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "window title = \"" << GetWindowText().str() << "\"\n";
}
