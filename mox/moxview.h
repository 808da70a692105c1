// The sketch view: the user draws freehand strokes with the left mouse button;
// every point is recorded, and a repaint joins them all into one line.
#pragma once

#include "stdafx.h"

class CMoxDoc;

class CMoxView : public CView {
protected:
    CMoxView();
    DECLARE_DYNCREATE(CMoxView)

public:
    CMoxDoc* GetDocument();

    void OnDraw(CDC* pDC) override;
    ~CMoxView() override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    short ButtonDown;  // 1 while a stroke is being drawn
    CPoint oldpoint;   // where the current stroke has got to
    CPtrList* liste;   // every recorded point, newest first

    void RecordPoint(CPoint point);
};
