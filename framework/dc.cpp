// Drawing contexts over a canvas, and the recording of drawing calls.
#include "dc.h"

#include <QWidget>

#include "qt/canvas.h"
#include "qt/wndlink.h"
#include "wnd.h"

IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)

namespace {

// The backing image of a view; other windows have none to draw on.
std::unique_ptr<afx::Canvas> clientCanvas(CWnd* pWnd)
{
    QImage* surface = pWnd->GetLink() != nullptr ? pWnd->GetLink()->surface() : nullptr;
    return surface != nullptr ? std::make_unique<afx::Canvas>(*surface) : nullptr;
}

} // namespace

CDC::CDC(std::unique_ptr<afx::Canvas> pCanvas) : m_pCanvas(std::move(pCanvas)) {}

CDC::~CDC() = default;

CPoint CDC::MoveTo(int x, int y)
{
    if (CDrawRecorder::Active())
        CDrawRecorder::Record({CDrawCall::MoveTo, x, y, {}});
    const CPoint previous = m_current;
    m_current = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    if (CDrawRecorder::Active())
        CDrawRecorder::Record({CDrawCall::LineTo, x, y, {}});
    if (m_pCanvas != nullptr)
        m_pCanvas->line(m_current, CPoint(x, y));
    m_current = CPoint(x, y);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    if (CDrawRecorder::Active())
        CDrawRecorder::Record({CDrawCall::TextOut, x, y, str.str()});
    if (m_pCanvas != nullptr)
        m_pCanvas->text(x, y, str.str());
    return TRUE;
}

CClientDC::CClientDC(CWnd* pWnd) : CDC(clientCanvas(pWnd)), m_pWnd(pWnd) {}

// Only what the drawing touched is shown again, so that a stroke costs the
// same in a small window and a large one.
CClientDC::~CClientDC()
{
    const afx::Canvas* canvas = GetCanvas();
    QWidget* widget = afx::widgetOf(m_pWnd);
    if (widget != nullptr && canvas != nullptr && canvas->touched().isValid())
        widget->update(canvas->touched());
}

CDrawRecorder::CDrawRecorder() : m_pPrevious(activeRecorder)
{
    activeRecorder = this;
}

CDrawRecorder::~CDrawRecorder()
{
    activeRecorder = m_pPrevious;
}

void CDrawRecorder::Record(CDrawCall call)
{
    if (Active())
        activeRecorder->m_calls.push_back(std::move(call));
}
