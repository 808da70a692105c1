// CWnd: a window of the layer, with a Qt widget underneath that stays hidden
// from the programs built on it.
#pragma once

#include "cmdtarget.h"
#include "cstring.h"

class QWidget;
class QImage;
class CDataExchange;

// How a window is shown, as passed to ShowWindow
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    void SetWindowText(const char* lpszString);
    CString GetWindowText() const;
    BOOL ShowWindow(int nCmdShow);
    // Marks the whole client area for a repaint, which happens on the next
    // turn of the message loop.
    void Invalidate(BOOL bErase = TRUE);
    // Carries out a pending repaint at once.
    void UpdateWindow();
    virtual BOOL DestroyWindow();

    // The widget underneath; for the layer itself and for tests.
    QWidget* GetWidget() const { return m_pWidget; }
    // The image that client-area drawing goes to, if the window keeps one.
    virtual QImage* GetSurface() { return nullptr; }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Called once the window is gone; windows that own themselves delete here.
    virtual void PostNcDestroy() {}
    void AttachWidget(QWidget* pWidget);

    QWidget* m_pWidget = nullptr;
};
