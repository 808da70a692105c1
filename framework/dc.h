// Drawing contexts: CDC draws with the default black one-pixel pen and the
// system font into a window's backing image; every call can be recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cstring.h"
#include "object.h"
#include "point.h"

class CWnd;

namespace afx {
class Canvas;
}

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Returns the previous current position.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    // Draws from the current position up to, not including, the end point,
    // which becomes the current position.
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint point) { return LineTo(point.x, point.y); }
    // Black text on an opaque white background, top-left corner at (x, y).
    BOOL TextOut(int x, int y, const CString& str);

protected:
    // Without a canvas the context draws nowhere; its calls are still recorded.
    explicit CDC(std::unique_ptr<afx::Canvas> pCanvas);

private:
    std::unique_ptr<afx::Canvas> m_pCanvas;
    CPoint m_current;
};

// Draws on a window's client area; the drawing shows at once.
class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
};

// Draws the repaint of a window under way, clipped to what it repaints.
class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
};

// One recorded drawing call. Erase marks the start of a repaint.
struct CDrawCall {
    enum Kind { Erase, MoveTo, LineTo, TextOut };
    Kind kind;
    int x = 0;
    int y = 0;
    std::string text;
    friend bool operator==(const CDrawCall&, const CDrawCall&) = default;
};

// Test seam: while one exists, every drawing call of every context is
// appended to it.
class CDrawRecorder {
public:
    CDrawRecorder();
    ~CDrawRecorder();
    CDrawRecorder(const CDrawRecorder&) = delete;
    CDrawRecorder& operator=(const CDrawRecorder&) = delete;

    const std::vector<CDrawCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

    // Whether a recorder exists; nothing is built for one otherwise.
    static bool Active() { return activeRecorder != nullptr; }
    static void Record(CDrawCall call);

private:
    std::vector<CDrawCall> m_calls;
    CDrawRecorder* m_pPrevious;

    static inline CDrawRecorder* activeRecorder = nullptr;
};
