// The main frame window of mox.
#pragma once

class CMainFrame : public CFrameWnd {
protected:
    CMainFrame() = default;
    DECLARE_DYNCREATE(CMainFrame)

public:
    ~CMainFrame() override = default;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    DECLARE_MESSAGE_MAP()
};
