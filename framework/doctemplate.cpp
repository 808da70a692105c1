// Document templates: creating document, frame and view from their class
// records, and the single document's New and Open.
#include "doctemplate.h"

#include "diagnostics.h"
#include "document.h"
#include "frame.h"
#include "msgbox.h"
#include "stdres.h"
#include "view.h"
#include "winapp.h"

static const char THIS_FILE[] = "doctemplate";

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass)
{
    m_strDocStrings.LoadString(nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    const std::string& all = m_strDocStrings.str();
    std::size_t start = 0;
    for (int field = 0; field < index; ++field) {
        start = all.find('\n', start);
        if (start == std::string::npos) {
            rString.Empty();
            return FALSE;
        }
        ++start;
    }
    rString = CString(all.substr(start, all.find('\n', start) - start));
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    auto* doc = AfxCreateObjectAs<CDocument>(m_pDocClass);
    if (doc == nullptr) {
        AfxTrace("Error: creating the document failed\n");
        return nullptr;
    }
    doc->m_pDocTemplate = this;
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc)
{
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    auto* frame = AfxCreateObjectAs<CFrameWnd>(m_pFrameClass);
    if (frame == nullptr) {
        AfxTrace("Error: creating the frame failed\n");
        return nullptr;
    }
    if (!frame->LoadFrame(m_nIDResource, &context)) {
        frame->DestroyWindow();
        return nullptr;
    }
    return frame;
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    GetDocString(title, docName);
    pDocument->SetTitle(title);
}

void CDocTemplate::AssertValid() const
{
    CCmdTarget::AssertValid();
    ASSERT(m_pDocClass != nullptr && m_pFrameClass != nullptr && m_pViewClass != nullptr);
}

void CDocTemplate::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "resource = " << static_cast<long>(m_nIDResource) << "\ndocument class = "
       << m_pDocClass->m_lpszClassName << "\n";
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass,
                                       const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    if (m_pOnlyDoc != nullptr)
        m_pOnlyDoc->OnCloseDocument();
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::CreateFirstDocument()
{
    CDocument* doc = CreateNewDocument();
    if (doc == nullptr)
        return nullptr;
    m_pOnlyDoc = doc;
    CFrameWnd* frame = CreateNewFrame(doc);
    if (frame == nullptr) {
        delete doc;
        return nullptr;
    }
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = frame;
    return doc;
}

// A new document takes the template's title, an opened one its file's name.
BOOL CSingleDocTemplate::LoadDocument(CDocument* pDoc, const char* lpszPathName)
{
    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDoc);
        return pDoc->OnNewDocument();
    }
    if (!pDoc->OnOpenDocument(lpszPathName))
        return FALSE;
    pDoc->SetPathName(lpszPathName);
    return TRUE;
}

// The one document, its frame and its view are made once and then reused:
// New and Open only reset the document and repaint the view.
CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = m_pOnlyDoc;
    const bool created = doc == nullptr;
    if (created && (doc = CreateFirstDocument()) == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_ICONEXCLAMATION);
        return nullptr;
    }
    if (!LoadDocument(doc, lpszPathName)) {
        if (created)
            doc->OnCloseDocument();
        return nullptr;
    }
    for (CView* view : doc->GetViews())
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->InitialUpdateFrame(doc, bMakeVisible);
    return doc;
}
