// CView: creation in the frame, repaints through OnDraw, command routing to
// the document.
#include "view.h"

#include "dc.h"
#include "diagnostics.h"
#include "document.h"
#include "frame.h"
#include "qt/viewlink.h"

// Ties a view to its frame, its document and a toolkit widget. Create makes the widget and adds
// the view to the document, a paint message reaches OnDraw through OnPaint, and a command the view
// does not take goes on to the document. The destructor takes the view off its document again.
IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::PostNcDestroy()
{
    // The view must have been created with new; CWnd::DestroyWindow makes this call last, so it
    // uses no member afterwards.
    delete this;
}

BOOL CView::Create(CFrameWnd* pParentWnd, CCreateContext* pContext)
{
    m_pParentFrame = pParentWnd;
    AttachLink(afx::newViewWindow(pParentWnd != nullptr ? pParentWnd->GetLink() : nullptr));
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return TRUE;
}

void CView::Repaint()
{
    if (GetLink() != nullptr)
        GetLink()->redraw();
}

// The window has erased what it repaints.
void CView::OnPaint()
{
    if (CDrawRecorder::Active())
        CDrawRecorder::Record({CDrawCall::Erase, 0, 0, {}});
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, long, CObject*)
{
    // The default ignores sender and hint and marks everything for a repaint.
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
