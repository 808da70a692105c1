// The mox application object, its start-up and its command table.
#include "stdafx.h"

#include "mox.h"

#include "mainfrm.h"
#include "moxdoc.h"
#include "moxend.h"
#include "moxview.h"

BEGIN_MESSAGE_MAP(CMoxApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CMoxApp theApp;

BOOL CMoxApp::InitInstance()
{
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    LoadStdProfileSettings();

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMoxDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CMoxView)));

    // The command line is left alone: a file named there is not opened.
    OnFileNew();
    return TRUE;
}

CAboutDlg::CAboutDlg() : CDialog(CAboutDlg::IDD) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CWnd::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

void CMoxApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

// However the farewell dialog is closed, the recent-file list is written and
// the program goes on: only closing the main window ends it.
void CMoxApp::OnAppExit()
{
    MoxEnd end;
    end.DoModal();
    ExitInstance();
}
