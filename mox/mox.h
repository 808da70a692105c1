// The mox application: start-up and the application's commands.
#pragma once

#include "resource.h"

// InitInstance registers the document template first, because OnFileNew creates the opening
// document from it; the two commands run modal dialogs.
class CMoxApp : public CWinApp {
public:
    CMoxApp() = default;
    ~CMoxApp() override = default;

    BOOL InitInstance() override;

    afx_msg void OnAppAbout();
    afx_msg void OnAppExit();

    DECLARE_MESSAGE_MAP()
};

// Constructed before the framework's WinMain runs, which then calls InitInstance on it.
extern CMoxApp theApp;

class CAboutDlg : public CDialog {
public:
    enum { IDD = IDD_ABOUTBOX };

    CAboutDlg();
    ~CAboutDlg() override = default;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
