// CFrameWnd: the main window built from its resources, command routing and
// graying, the recent-file entries of its menu, and closing.
#include "frame.h"

#include "diagnostics.h"
#include "document.h"
#include "qt/framelink.h"
#include "qt/messageloop.h"
#include "recentfiles.h"
#include "resources.h"
#include "stdres.h"
#include "view.h"
#include "winapp.h"

static const char THIS_FILE[] = "frame";

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

bool isRecentFileCommand(UINT nID)
{
    return nID >= ID_FILE_MRU_FILE1 && nID < ID_FILE_MRU_FILE1 + CRecentFileList::maxFiles;
}

const CRecentFileList* recentFiles()
{
    const CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetRecentFileList() : nullptr;
}

afx::FrameLink* frameLink(const CFrameWnd& frame)
{
    return static_cast<afx::FrameLink*>(frame.GetLink());
}

// The menu and the accelerators of resource nID, both sending their commands
// to the frame; each popup, as it opens, shows the recent files anew and
// grays what nothing handles.
void addMenuAndKeys(CFrameWnd& frame, const afx::RcScript& resources, UINT nID)
{
    afx::FrameLink* link = frameLink(frame);
    const auto onCommand = [&frame](UINT command) { frame.OnCommand(command); };
    const auto menu = resources.menus.find(nID);
    if (menu != resources.menus.end())
        link->setMenu(menu->second, onCommand, [&frame] { frame.UpdateRecentFileMenu(); },
                      [&frame](UINT command) { return frame.IsCommandEnabled(command) != FALSE; });
    const auto accelerators = resources.accelerators.find(nID);
    if (accelerators != resources.accelerators.end())
        link->setAccelerators(accelerators->second, onCommand);
}

} // namespace

CFrameWnd::~CFrameWnd()
{
    if (m_pViewActive != nullptr)
        m_pViewActive->DestroyWindow();
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    const afx::RcScript& resources = AfxGetResources();
    afx::FrameLink* link = afx::newFrameWindow();
    AttachLink(link);

    const auto title = resources.strings.find(nIDResource);
    if (title != resources.strings.end())
        m_strTitle = CString(title->second.substr(0, title->second.find('\n')));
    SetWindowText(m_strTitle);

    addMenuAndKeys(*this, resources, nIDResource);
    link->setIcon(nIDResource);
    link->placeByDefault();
    UpdateRecentFileMenu();

    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    if (!CreateView(pContext))
        return FALSE;
    // The first frame of the application is its main window.
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = this;
    return TRUE;
}

BOOL CFrameWnd::CreateView(CCreateContext* pContext)
{
    auto* view = AfxCreateObjectAs<CView>(pContext->m_pNewViewClass);
    if (view == nullptr) {
        AfxTrace("Error: creating the view failed\n");
        return FALSE;
    }
    view->Create(this, pContext);
    frameLink(*this)->setView(*view->GetLink());
    m_pViewActive = view;
    return TRUE;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    if (m_pViewActive != nullptr)
        m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle();
    afx::FrameLink* link = frameLink(*this);
    if (!bMakeVisible || link->isVisible())
        return;
    CWinApp* app = AfxGetApp();
    ShowWindow(app != nullptr && app->m_pMainWnd == this ? app->m_nCmdShow : SW_SHOW);
    link->startShowing();
}

void CFrameWnd::OnUpdateFrameTitle()
{
    const CDocument* doc = GetActiveDocument();
    SetWindowText(doc != nullptr ? m_strTitle + " - " + doc->GetTitle() : m_strTitle);
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

// View (and through it the document), the frame itself, then the application.
BOOL CFrameWnd::OnCmdMsg(UINT nID, BOOL bExecute)
{
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, bExecute))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, bExecute))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, bExecute) ? TRUE : FALSE;
}

BOOL CFrameWnd::IsCommandEnabled(UINT nID)
{
    if (isRecentFileCommand(nID)) {
        const CRecentFileList* list = recentFiles();
        if (list == nullptr || nID - ID_FILE_MRU_FILE1 >= list->GetSize())
            return FALSE;
    }
    return OnCmdMsg(nID, FALSE);
}

BOOL CFrameWnd::OnCommand(UINT nID)
{
    if (!IsCommandEnabled(nID))
        return FALSE;
    return OnCmdMsg(nID, TRUE);
}

// The entries take the place of the template's placeholder item, which
// stays, grayed, while the list is empty.
void CFrameWnd::UpdateRecentFileMenu()
{
    if (GetLink() == nullptr)
        return;
    std::vector<std::string> paths;
    if (const CRecentFileList* list = recentFiles())
        for (UINT index = 0; index < list->GetSize(); ++index)
            paths.push_back((*list)[index]);
    frameLink(*this)->showRecentFiles(paths, ID_FILE_MRU_FILE1, CRecentFileList::maxFiles,
                                      [this](UINT nID) { OnCommand(nID); });
}

void CFrameWnd::OnClose()
{
    CDocument* doc = GetActiveDocument();
    if (doc != nullptr)
        doc->OnCloseDocument();
    else
        DestroyWindow();
}

// The view goes first: its widget lives inside the frame's.
BOOL CFrameWnd::DestroyWindow()
{
    if (m_pViewActive != nullptr) {
        CView* view = m_pViewActive;
        m_pViewActive = nullptr;
        view->DestroyWindow();
    }
    return CWnd::DestroyWindow();
}

// The frame owns itself; with the main window gone the message loop ends.
void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        afx::quitMessageLoop();
    }
    delete this;
}

void CFrameWnd::AssertValid() const
{
    CWnd::AssertValid();
    if (m_pViewActive != nullptr)
        ASSERT_VALID(m_pViewActive);
}

void CFrameWnd::Dump(CDumpContext& dc) const
{
    CWnd::Dump(dc);
    dc << "active view = " << static_cast<const void*>(m_pViewActive) << "\n";
}
