// A small program on the layer for its tests: document, frame and view that
// record what reaches them, and a fixture that runs it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QColor>

#include "apprun.h"
#include "qt/imagecanvas.h"
#include "testres.h"

// What reached the test classes, in order.
std::vector<std::string>& trail();

struct MouseMessage {
    UINT message;
    UINT flags;
    CPoint point;
    friend bool operator==(const MouseMessage&, const MouseMessage&) = default;
};

class TestView : public CView {
protected:
    TestView() = default;
    DECLARE_DYNCREATE(TestView)

public:
    void OnDraw(CDC* pDC) override;
    std::vector<MouseMessage> mouse;

protected:
    afx_msg void OnViewCommand();
    afx_msg void OnShared();
    afx_msg void OnNoMemory();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class TestDoc : public CDocument {
protected:
    TestDoc() = default;
    DECLARE_DYNCREATE(TestDoc)

protected:
    afx_msg void OnDocCommand();
    afx_msg void OnShared();
    DECLARE_MESSAGE_MAP()
};

class TestFrame : public CFrameWnd {
protected:
    TestFrame() = default;
    DECLARE_DYNCREATE(TestFrame)

protected:
    afx_msg void OnFrameCommand();
    DECLARE_MESSAGE_MAP()
};

class TestApp : public CWinApp {
public:
    BOOL InitInstance() override;

protected:
    afx_msg void OnAppCommand();
    afx_msg void OnShared();
    DECLARE_MESSAGE_MAP()
};

extern TestApp testApp;

// The black of the default pen and of text.
constexpr QRgb ink = 0xff000000;

// A context on a plain image; with a clip, drawing is dropped outside it as
// in a repaint of part of a view.
struct ImageDC : CDC {
    explicit ImageDC(QImage* surface, const QRegion* clip = nullptr)
        : CDC(std::make_unique<afx::ImageCanvas>(*surface, clip))
    {
    }
};

// A run of the test program, started before each test.
class LayerRun : public AppRun {
protected:
    void SetUp() override;

    TestView* view() const { return dynamic_cast<TestView*>(frame()->GetActiveView()); }
};
