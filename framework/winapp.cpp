// CWinApp: start-up and end of a run, the standard File commands, the
// recent-file list and the profile file.
#include "winapp.h"

#include <cstdlib>
#include <filesystem>

#include "commandline.h"
#include "diagnostics.h"
#include "doctemplate.h"
#include "filedialog.h"
#include "qt/display.h"
#include "qt/dlgcolors.h"
#include "qt/messageloop.h"
#include "profile.h"
#include "recentfiles.h"
#include "stdres.h"
#include "wnd.h"

// Runs the life of the registered application object. AfxWinMain brings up the display, then calls
// Startup, Run and Shutdown in that order; Startup settles the title and the profile name before
// InitInstance, because the profile path is built from that name. New and opened documents go to
// the first template added, and the recent-file list is loaded by LoadStdProfileSettings and saved
// by ExitInstance.
static const char THIS_FILE[] = "winapp";

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, OnOpenRecentFile)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {

CWinApp* currentApp = nullptr;

const char settingsSection[] = "Settings";
const char previewPagesEntry[] = "PreviewPages";

// The executable's file name without its extension.
std::string exeNameOfProgram()
{
    const std::filesystem::path file = afx::programFilePath();
    const std::string name = file.stem().string();
    return name.empty() ? std::string("APP") : name;
}

std::string configDirectory()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value falls through to HOME; without HOME the result is ./.config.
    if (xdg != nullptr && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.config";
}

} // namespace

CWinApp::CWinApp(const char* lpszAppName)
{
    if (lpszAppName != nullptr)
        m_strAppName = lpszAppName;
    // The object constructed last is the one AfxGetApp returns.
    currentApp = this;
}

CWinApp::~CWinApp()
{
    for (CDocTemplate* pTemplate : m_templateList)
        delete pTemplate;
    // An object constructed later may have taken the place and must stay registered.
    if (currentApp == this)
        currentApp = nullptr;
}

CWinApp* AfxGetApp()
{
    return currentApp;
}

const char* AfxGetAppName()
{
    // Null also for an application object on which Startup has not yet set the name.
    return currentApp != nullptr ? currentApp->m_pszAppName : nullptr;
}

CWnd* AfxGetMainWnd()
{
    return currentApp != nullptr ? currentApp->m_pMainWnd : nullptr;
}

BOOL CWinApp::Startup()
{
    if (m_strAppName.empty()) {
        CString title;
        title.LoadString(AFX_IDS_APP_TITLE);
        m_strAppName = title.str();
    }
    // An executable named draw.bin has the stem draw and so gets DRAW.INI.
    CString profileName(exeNameOfProgram() + ".INI");
    profileName.MakeUpper();
    m_strProfileName = profileName.str();
    // The public pointers refer into the two strings, so neither string may change while the
    // pointers are in use.
    m_pszAppName = m_strAppName.c_str();
    m_pszProfileName = m_strProfileName.c_str();
    // InitInstance can succeed without leaving a main window; that counts as a failed start, and
    // AfxWinMain then skips the message loop.
    return InitInstance() && m_pMainWnd != nullptr ? TRUE : FALSE;
}

// Closes the main window if it is still open, as the user would, and runs
// the exit step; the application object is then ready for another run.
int CWinApp::Shutdown()
{
    // The order matters: ExitInstance writes the recent-file list, so it runs before the list is
    // reset, and the templates are deleted only after the closed windows are gone.
    CloseMainWindow();
    afx::deleteClosedWindows();
    const int result = ExitInstance();
    for (CDocTemplate* pTemplate : m_templateList)
        delete pTemplate;
    // Without this the destructor would delete the same templates a second time.
    m_templateList.clear();
    m_pRecentFileList.reset();
    return result;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    return afx::runMessageLoop();
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return 0;
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    AfxSetDialogColors(clrCtlBk, clrCtlText);
}

std::string CWinApp::GetProfilePath() const
{
    return configDirectory() + "/" + m_strProfileName;
}

void CWinApp::LoadStdProfileSettings()
{
    const afx::ProfileFile profile = afx::ProfileFile::load(GetProfilePath());
    m_pRecentFileList = std::make_unique<CRecentFileList>();
    m_pRecentFileList->ReadList(profile);
    m_nNumPreviewPages = GetProfileInt(settingsSection, previewPagesEntry, 0);
}

// With nothing to write the profile file is left alone, not even created.
void CWinApp::SaveStdProfileSettings()
{
    // The list is null until LoadStdProfileSettings has run, so a program that never loads its
    // settings saves none either.
    if (m_pRecentFileList == nullptr || (m_pRecentFileList->GetSize() == 0 && m_nNumPreviewPages == 0))
        return;
    // The file is loaded again before it is changed, so that saving keeps the entries this class
    // does not write.
    afx::ProfileFile profile = afx::ProfileFile::load(GetProfilePath());
    m_pRecentFileList->WriteList(profile);
    if (m_nNumPreviewPages != 0)
        profile.set(settingsSection, previewPagesEntry, std::to_string(m_nNumPreviewPages));
    if (!profile.save(GetProfilePath()))
        AfxTrace("Warning: cannot write %s\n", GetProfilePath().c_str());
}

UINT CWinApp::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) const
{
    const std::string value =
        afx::ProfileFile::load(GetProfilePath()).get(lpszSection, lpszEntry).value_or(std::string());
    char* end = nullptr;
    // strtol leaves end at the start when it finds no number: "12x" gives 12, while "x" or a
    // missing entry gives nDefault.
    const long number = std::strtol(value.c_str(), &end, 10);
    return static_cast<UINT>(end != value.c_str() ? number : nDefault);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // The application takes ownership: Shutdown or the destructor deletes the template, so it must
    // come from new and be added only once.
    m_templateList.push_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName)
{
    if (m_templateList.empty())
        return nullptr;
    return m_templateList.front()->OpenDocumentFile(lpszFileName);
}

// The frame's menu shows the list anew each time the File popup opens.
void CWinApp::AddToRecentFileList(const char* lpszPathName)
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnFileNew()
{
    if (m_templateList.empty()) {
        AfxTrace("Error: no document templates registered with CWinApp\n");
        return;
    }
    m_templateList.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    const std::optional<std::string> chosen = AfxRunStdFileDialog(true, {});
    if (chosen)
        OpenDocumentFile(chosen->c_str());
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    // Command 57618 gives index 2, the third path; the size test drops commands past the end of a
    // shorter list.
    const UINT index = nID - ID_FILE_MRU_FILE1;
    if (m_pRecentFileList == nullptr || index >= m_pRecentFileList->GetSize())
        return;
    // Copied, because operator[] refers into the vector that Add erases from and inserts into.
    const std::string path = (*m_pRecentFileList)[index];
    OpenDocumentFile(path.c_str());
}

void CWinApp::OnAppExit()
{
    CloseMainWindow();
}

void CWinApp::CloseMainWindow()
{
    if (m_pMainWnd == nullptr)
        return;
    // Sent through OnWndMsg, so closing takes the same route as any other message the window
    // handles.
    AFX_MSG msg;
    msg.message = WM_CLOSE;
    m_pMainWnd->OnWndMsg(msg);
}

void CWinApp::AssertValid() const
{
    CCmdTarget::AssertValid();
    ASSERT(currentApp == this);
}

void CWinApp::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "application title = " << m_strAppName << "\nprofile = " << m_strProfileName << "\n";
}

int AfxWinMain(int argc, char** argv, const char* desktopFileName)
{
    // Answered before the display is set up, so such an option needs none.
    if (const std::optional<int> answered = AfxAnswerInfoOption(argc, argv))
        return *answered;
    // Destroyed only when the function returns, so it outlives the windows Shutdown closes.
    const afx::Display display(argc, argv, desktopFileName);
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    // Shutdown runs after a failed Startup too and clears away what InitInstance had already made.
    if (app->Startup())
        app->Run();
    return app->Shutdown();
}
