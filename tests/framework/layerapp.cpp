// The layer's test program and its fixture.
#include "layerapp.h"

#include <new>

// A small application whose command handlers append a word to one shared list, so that a test can
// read which object handled a command and in what order. View, document and application all handle
// ID_TEST_SHARED, each with a different word, which shows where routing stopped. Mouse messages go
// to the view's own list instead. The fixture empties the shared list before each run.
std::vector<std::string>& trail()
{
    static std::vector<std::string> steps;
    return steps;
}

IMPLEMENT_DYNCREATE(TestView, CView)

BEGIN_MESSAGE_MAP(TestView, CView)
    ON_COMMAND(ID_TEST_VIEWCMD, OnViewCommand)
    ON_COMMAND(ID_TEST_SHARED, OnShared)
    ON_COMMAND(ID_TEST_NOMEMORY, OnNoMemory)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void TestView::OnDraw(CDC* pDC)
{
    trail().push_back("draw");
    pDC->MoveTo(10, 10);
    pDC->LineTo(20, 10);
}

void TestView::OnViewCommand() { trail().push_back("view"); }
void TestView::OnShared() { trail().push_back("view shared"); }

void TestView::OnNoMemory()
{
    trail().push_back("before allocation");
    // Thrown after the entry above, so the trail shows that the handler was reached.
    throw std::bad_alloc();
}

void TestView::OnLButtonDown(UINT nFlags, CPoint point) { mouse.push_back({WM_LBUTTONDOWN, nFlags, point}); }
void TestView::OnLButtonUp(UINT nFlags, CPoint point) { mouse.push_back({WM_LBUTTONUP, nFlags, point}); }
void TestView::OnLButtonDblClk(UINT nFlags, CPoint point) { mouse.push_back({WM_LBUTTONDBLCLK, nFlags, point}); }
void TestView::OnMouseMove(UINT nFlags, CPoint point) { mouse.push_back({WM_MOUSEMOVE, nFlags, point}); }

IMPLEMENT_DYNCREATE(TestDoc, CDocument)

BEGIN_MESSAGE_MAP(TestDoc, CDocument)
    ON_COMMAND(ID_TEST_DOCCMD, OnDocCommand)
    ON_COMMAND(ID_TEST_SHARED, OnShared)
END_MESSAGE_MAP()

void TestDoc::OnDocCommand() { trail().push_back("document"); }
void TestDoc::OnShared() { trail().push_back("document shared"); }

IMPLEMENT_DYNCREATE(TestFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_FRAMECMD, OnFrameCommand)
END_MESSAGE_MAP()

void TestFrame::OnFrameCommand() { trail().push_back("frame"); }

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(ID_TEST_APPCMD, OnAppCommand)
    ON_COMMAND(ID_TEST_SHARED, OnShared)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
END_MESSAGE_MAP()

TestApp testApp;

BOOL TestApp::InitInstance()
{
    SetDialogBkColor();
    LoadStdProfileSettings();
    AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                          RUNTIME_CLASS(TestView)));
    // Needs the template added above: the new document, its frame and its view are made from the
    // three classes given there.
    OnFileNew();
    return TRUE;
}

void TestApp::OnAppCommand() { trail().push_back("application"); }
void TestApp::OnShared() { trail().push_back("application shared"); }

void LayerRun::SetUp()
{
    AppRun::SetUp();
    // Cleared before start(), so entries from an earlier test are gone while those made during
    // startup, such as a first "draw", are kept.
    trail().clear();
    start();
}
