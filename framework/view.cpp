// CView: creation in the frame, repaints through OnDraw, command routing to
// the document.
#include "view.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "dc.h"
#include "diagnostics.h"
#include "document.h"
#include "frame.h"
#include "viewwidget.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

namespace {

// The context a repaint draws with, on the view's backing image.
class CRepaintDC : public CDC {
public:
    CRepaintDC(QImage* pSurface, const QRegion* pClip)
    {
        m_pSurface = pSurface;
        m_pClip = pClip;
    }
};

} // namespace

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
    AttachWidget(new afx::ViewWidget(pParentWnd->GetWidget()));
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return TRUE;
}

QImage* CView::GetSurface()
{
    auto* widget = static_cast<afx::ViewWidget*>(m_pWidget);
    return widget != nullptr ? &widget->image() : nullptr;
}

void CView::Repaint()
{
    if (const QImage* surface = GetSurface())
        Repaint(QRegion(surface->rect()));
}

// The system window colour is white. A repaint of the whole view draws
// unclipped, the fast path for a drawing of a million points.
void CView::Repaint(const QRegion& area)
{
    QImage* surface = GetSurface();
    if (surface == nullptr)
        return;
    const QRegion clip = area & surface->rect();
    if (clip.isEmpty())
        return;
    CDrawRecorder::Record({CDrawCall::Erase, 0, 0, {}});
    {
        QPainter painter(surface);
        for (const QRect& rect : clip)
            painter.fillRect(rect, Qt::white);
    }
    CRepaintDC dc(surface, clip == QRegion(surface->rect()) ? nullptr : &clip);
    OnDraw(&dc);
    m_pWidget->update(clip.boundingRect());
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
