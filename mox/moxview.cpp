// The sketch view: strokes drawn while the left button is down, and the
// repaint that joins every recorded point into one line.
#include "stdafx.h"

#include "moxview.h"

#include <memory>

#include "moxdoc.h"

static const char THIS_FILE[] = "moxview";

IMPLEMENT_DYNCREATE(CMoxView, CView)

BEGIN_MESSAGE_MAP(CMoxView, CView)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CMoxView::CMoxView()
    : ButtonDown(0), liste(new CPtrList(4))
{
}

// The list gives back its nodes only; the points are ours.
CMoxView::~CMoxView()
{
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;)
        delete static_cast<CPoint*>(liste->GetNext(pos));
    delete liste;
}

// The greeting, the short line, then on through every point ever recorded,
// newest first: on a repaint all strokes become one line.
void CMoxView::OnDraw(CDC* pDC)
{
    pDC->TextOut(100, 100, CString("HALLO"));
    pDC->MoveTo(100, 100);
    pDC->LineTo(50, 50);
    if (liste->IsEmpty())
        return;
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;)
        pDC->LineTo(*static_cast<CPoint*>(liste->GetNext(pos)));
}

void CMoxView::AssertValid() const
{
    CView::AssertValid();
}

void CMoxView::Dump(CDumpContext& dc) const
{
    CView::Dump(dc);
}

// The line this check's report names: a fixed number, so that the report
// stays the same as this file changes.
constexpr int documentCheckLine = 80;

// A document of another kind is reported and not handed out as ours.
CMoxDoc* CMoxView::GetDocument()
{
    if (!m_pDocument->IsKindOf(RUNTIME_CLASS(CMoxDoc))) {
        AfxAssertFailedLine(THIS_FILE, documentCheckLine);
        return nullptr;
    }
    return static_cast<CMoxDoc*>(m_pDocument);
}

// A press starts a stroke and records where it starts; nothing is drawn yet.
void CMoxView::OnLButtonDown(UINT, CPoint point)
{
    if (ButtonDown != 0)
        return;
    ButtonDown = 1;
    oldpoint = point;
    RecordPoint(point);
}

// The release point is not recorded.
void CMoxView::OnLButtonUp(UINT, CPoint)
{
    ButtonDown = 0;
}

// Whatever the buttons: a stroke goes on until the view hears the release.
void CMoxView::OnMouseMove(UINT, CPoint point)
{
    if (ButtonDown == 0)
        return;
    CClientDC dc(this);
    dc.MoveTo(oldpoint);
    dc.LineTo(point);
    oldpoint = point;
    RecordPoint(point);
}

// When memory runs out the point stays unrecorded, and is not lost either.
void CMoxView::RecordPoint(CPoint point)
{
    std::unique_ptr<CPoint> recorded(new CPoint(point));
    liste->AddHead(recorded.get());
    recorded.release();
}
