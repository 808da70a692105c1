// CWinApp: the application object, its start-up and message loop, its
// document templates, the standard File commands, the recent-file list and
// the profile file it keeps in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cmdtarget.h"
#include "cstring.h"

class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the application title is string AFX_IDS_APP_TITLE.
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int Run();
    // Writes the recent-file list to the profile file; closes nothing.
    virtual int ExitInstance();

    void AddDocTemplate(CDocTemplate* pTemplate);
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    virtual void AddToRecentFileList(const char* lpszPathName);
    const CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

    UINT GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) const;
    // Where the profile file lives: $XDG_CONFIG_HOME, else ~/.config.
    std::string GetProfilePath() const;

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName = nullptr;
    const char* m_pszProfileName = nullptr;
    int m_nCmdShow = 1; // shown normally

    // The layer's start and end of a run, for the entry point and for tests.
    BOOL Startup();
    int Shutdown();

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    // The standard commands, for the programs' command tables.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnOpenRecentFile(UINT nID);
    afx_msg void OnAppExit();

protected:
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();

    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::vector<CDocTemplate*> m_templateList;
    int m_nNumPreviewPages = 0;

private:
    // Sends the main window WM_CLOSE, as its system menu does.
    void CloseMainWindow();

    std::string m_strAppName;
    std::string m_strProfileName;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
// The program's entry: starts the application object, runs the message
// loop until the main window is closed, then runs the exit step. Its windows
// belong to the desktop entry desktopFileName.desktop.
int AfxWinMain(int argc, char** argv, const char* desktopFileName);
// The name of the program's desktop entry, without ".desktop"; the program's
// build generates this function (framework_add_program in CMake).
const char* AfxDesktopFileName();
