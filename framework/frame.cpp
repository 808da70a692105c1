// CFrameWnd: the main window built from its resources, command routing and
// graying, the recent-file entries of its menu, and closing.
#include "frame.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include "diagnostics.h"
#include "document.h"
#include "qt/framewidget.h"
#include "qt/icon.h"
#include "qt/menubar.h"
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

// The menu text of entry `index` of the list: its number as mnemonic, then the path.
QString recentFileText(int index, const std::string& path)
{
    return QString("&%1 %2").arg(index + 1).arg(QString::fromStdString(path).replace("&", "&&"));
}

const CRecentFileList* recentFiles()
{
    const CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetRecentFileList() : nullptr;
}

// Windows starts a window without a size of its own on three quarters of the screen.
void applyDefaultGeometry(QWidget* widget)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    widget->resize(area.width() * 3 / 4, area.height() * 3 / 4);
    widget->move(area.left() + area.width() / 16, area.top() + area.height() / 16);
}

void applyIcon(QWidget* widget, long iconId)
{
    if (const QPixmap pixmap = afx::loadIcon(iconId); !pixmap.isNull())
        widget->setWindowIcon(QIcon(pixmap));
}

afx::FrameWidget* frameWidget(const CFrameWnd& frame)
{
    return static_cast<afx::FrameWidget*>(frame.GetLink());
}

// Grays what nothing handles, each time a popup opens.
void updatePopup(CFrameWnd& frame, QMenu* popup)
{
    frame.UpdateRecentFileMenu();
    for (QAction* action : popup->actions())
        if (const UINT id = afx::commandOf(action); id != 0)
            action->setEnabled(frame.IsCommandEnabled(id));
}

// The menu and the accelerators of resource nID, both sending their commands
// to the frame.
void addMenuAndKeys(CFrameWnd& frame, const afx::RcScript& resources, UINT nID)
{
    afx::FrameWidget* widget = frameWidget(frame);
    const auto onCommand = [&frame](UINT command) { frame.OnCommand(command); };
    const auto menu = resources.menus.find(nID);
    if (menu != resources.menus.end())
        afx::buildMenuBar(widget->menuBar(), menu->second, onCommand,
                          [&frame](QMenu* popup) { updatePopup(frame, popup); });
    const auto accelerators = resources.accelerators.find(nID);
    if (accelerators != resources.accelerators.end())
        afx::addAccelerators(widget, accelerators->second, onCommand);
}

// Entries 2 to 4 follow the first one.
void addRecentFileEntries(CFrameWnd& frame, QAction* first, const CRecentFileList& list)
{
    QMenu* menu = qobject_cast<QMenu*>(first->parent());
    const QList<QAction*> actions = menu->actions();
    QAction* before = actions.value(actions.indexOf(first) + 1);
    for (UINT index = 1; index < list.GetSize(); ++index)
        menu->insertAction(before, afx::newCommandAction(recentFileText(index, list[index]), ID_FILE_MRU_FILE1 + index,
                                                         menu, [&frame](UINT nID) { frame.OnCommand(nID); }));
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
    auto* widget = new afx::FrameWidget;
    AttachLink(widget);
    // The menu bar belongs to the window, not to a desktop-wide bar.
    widget->menuBar()->setNativeMenuBar(false);

    const auto title = resources.strings.find(nIDResource);
    if (title != resources.strings.end())
        m_strTitle = CString(title->second.substr(0, title->second.find('\n')));
    SetWindowText(m_strTitle);

    addMenuAndKeys(*this, resources, nIDResource);
    applyIcon(widget, nIDResource);
    applyDefaultGeometry(widget);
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
    frameWidget(*this)->setCentralWidget(afx::widgetOf(view));
    m_pViewActive = view;
    return TRUE;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    if (m_pViewActive != nullptr)
        m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle();
    afx::FrameWidget* widget = frameWidget(*this);
    if (!bMakeVisible || widget->isVisible())
        return;
    CWinApp* app = AfxGetApp();
    ShowWindow(app != nullptr && app->m_pMainWnd == this ? app->m_nCmdShow : SW_SHOW);
    widget->watchExposure();
    widget->activateWindow();
    if (QWidget* view = afx::widgetOf(m_pViewActive))
        view->setFocus();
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
    QMenuBar* bar = frameWidget(*this)->menuBar();
    QAction* first = afx::findCommandAction(bar, ID_FILE_MRU_FILE1);
    if (first == nullptr)
        return;
    if (m_strRecentPlaceholder.IsEmpty())
        m_strRecentPlaceholder = CString(first->text().toStdString());
    for (UINT id = ID_FILE_MRU_FILE1 + 1; id < ID_FILE_MRU_FILE1 + CRecentFileList::maxFiles; ++id)
        delete afx::findCommandAction(bar, id);

    const CRecentFileList* list = recentFiles();
    const bool empty = list == nullptr || list->GetSize() == 0;
    first->setText(empty ? QString::fromStdString(m_strRecentPlaceholder.str()) : recentFileText(0, (*list)[0]));
    first->setEnabled(!empty);
    if (!empty)
        addRecentFileEntries(*this, first, *list);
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
        QCoreApplication::quit();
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
