// CView: creation in the frame, repaints through OnDraw, command routing to
// the document.
#include "view.h"

#include "diagnostics.h"
#include "document.h"
#include "frame.h"
#include "qt/viewwidget.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::PostNcDestroy()
{
    delete this;
}

BOOL CView::Create(CFrameWnd* pParentWnd, CCreateContext* pContext)
{
    m_pParentFrame = pParentWnd;
    AttachLink(new afx::ViewWidget(afx::widgetOf(pParentWnd)));
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return TRUE;
}

void CView::Repaint()
{
    if (auto* widget = static_cast<afx::ViewWidget*>(GetLink()))
        widget->redraw(widget->rect());
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, long, CObject*)
{
    Invalidate(TRUE);
}

BOOL CView::OnCmdMsg(UINT nID, BOOL bExecute)
{
    if (CWnd::OnCmdMsg(nID, bExecute))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, bExecute) ? TRUE : FALSE;
}

void CView::Dump(CDumpContext& dc) const
{
    CWnd::Dump(dc);
    dc << "document = " << static_cast<const void*>(m_pDocument) << "\n";
}
