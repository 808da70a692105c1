// Drawing contexts over a canvas, and the recording of drawing calls.
#include "dc.h"

#include "qt/canvas.h"
#include "qt/wndlink.h"
#include "wnd.h"

// Records each drawing call if a recorder is active, then draws lines and text on the canvas the
// context owns, if it has one. Client and paint contexts differ only in which canvas they ask the
// window's link for. Recorders form a stack through m_pPrevious, with the static activeRecorder as
// its top.
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CDC::CDC(std::unique_ptr<afx::Canvas> pCanvas) : m_pCanvas(std::move(pCanvas)) {}

// Defined here, where afx::Canvas is complete; unique_ptr cannot delete the type that dc.h only
// declares.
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
    // Moves on even without a canvas, so recorded runs see the same positions.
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

// Only a view has a backing image to draw on; other windows' contexts draw nowhere.
CClientDC::CClientDC(CWnd* pWnd) : CDC(pWnd->GetLink() != nullptr ? pWnd->GetLink()->clientCanvas() : nullptr) {}

CPaintDC::CPaintDC(CWnd* pWnd) : CDC(pWnd->GetLink() != nullptr ? pWnd->GetLink()->paintCanvas() : nullptr) {}

CDrawRecorder::CDrawRecorder() : m_pPrevious(activeRecorder)
{
    activeRecorder = this;
}

CDrawRecorder::~CDrawRecorder()
{
    // Brings back the recorder active before, so nested recorders must end in reverse order; only
    // the innermost receives calls.
    activeRecorder = m_pPrevious;
}

void CDrawRecorder::Record(CDrawCall call)
{
    if (Active())
        activeRecorder->m_calls.push_back(std::move(call));
}
