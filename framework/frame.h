// CFrameWnd: the main window with its menu bar, accelerators, icon and
// title, holding one view in its client area. Commands from the menu and
// the accelerators go to the view, the document, the frame and the
// application, in that order; a command none of them handles is grayed.
#pragma once

#include "wnd.h"

class CDocument;
class CView;
struct CCreateContext;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    // Creates the window from resource nIDResource: title (first field of
    // the string), menu, accelerators and icon; then the view named in the
    // context.
    virtual BOOL LoadFrame(UINT nIDResource, CCreateContext* pContext);
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows "<window title> - <document title>".
    virtual void OnUpdateFrameTitle();

    CView* GetActiveView() const { return m_pViewActive; }
    CDocument* GetActiveDocument() const;

    BOOL OnCmdMsg(UINT nID, BOOL bExecute) override;
    // Runs a command from the menu or an accelerator if anything handles it.
    BOOL OnCommand(UINT nID);
    BOOL IsCommandEnabled(UINT nID);
    // Rebuilds the recent-file entries of the menu from the list.
    void UpdateRecentFileMenu();
    BOOL DestroyWindow() override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    afx_msg void OnClose();

protected:
    void PostNcDestroy() override;

    CView* m_pViewActive = nullptr;
    CString m_strTitle;
    UINT m_nIDResource = 0;

private:
    // Creates the view named in the context in the client area.
    BOOL CreateView(CCreateContext* pContext);

    DECLARE_MESSAGE_MAP()
};
