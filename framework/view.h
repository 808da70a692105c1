// CView: the window that shows a document. Its client area is a backing
// image: client-area drawing lands there and shows at once, and a repaint
// erases it to the window colour and calls OnDraw.
#pragma once

#include "wnd.h"

class CDC;
class CDocument;
class CFrameWnd;

// What a frame needs to create its view: the view's class and its document.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pParentFrame; }

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, long lHint, CObject* pHint);

    // Routes a command to the view, then to its document.
    BOOL OnCmdMsg(UINT nID, BOOL bExecute) override;

    // Creates the view's window in the frame's client area.
    BOOL Create(CFrameWnd* pParentWnd, CCreateContext* pContext);
    // Erases the whole backing image and calls OnDraw on it.
    void Repaint();

    void Dump(CDumpContext& dc) const override;

    afx_msg void OnPaint();

protected:
    CView() = default;
    ~CView() override;
    // The framework owns its views: a view goes with its window.
    void PostNcDestroy() override;

    CDocument* m_pDocument = nullptr;

private:
    CFrameWnd* m_pParentFrame = nullptr;

    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};
