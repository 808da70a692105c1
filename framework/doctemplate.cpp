// Document templates: creating document, frame and view from their class
// records, and the single document's New and Open.
#include "doctemplate.h"

#include "diagnostics.h"
#include "document.h"
#include "frame.h"
#include "msgbox.h"
#include "stdres.h"
#include "view.h"

// Builds document, frame and view from runtime class records and, for a single-document program,
// holds one document that New and Open load anew. OpenDocumentFile drives the path: it makes
// document and frame if none is held, loads or resets the document, then has the frames do their
// initial update. The state between calls is m_pOnlyDoc, which CreateFirstDocument sets and
// RemoveDocument clears.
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

namespace {

// The template string's fields, separated by newlines, are the window
// title, the document name and the file-new name; empty when it is missing.
std::string docNameOf(const std::string& docStrings)
{
    const std::size_t start = docStrings.find('\n');
    if (start == std::string::npos)
        return {};
    // With newlines at 3 and 7, the count is 7 - 3 - 1 = 3 characters from index 4. Without a
    // second newline, npos makes the count huge and substr stops at the end of the string.
    return docStrings.substr(start + 1, docStrings.find('\n', start + 1) - start - 1);
}

} // namespace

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
    // The template makes no view itself: the context carries the view class and the document into
    // LoadFrame.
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
    pDocument->SetTitle(docNameOf(m_strDocStrings.str()).c_str());
}

void CDocTemplate::InitialUpdateFrames(CDocument* pDoc, BOOL bMakeVisible)
{
    // A view without a parent frame is skipped; a frame holding several of the views is updated
    // once for each.
    for (CView* view : pDoc->m_viewList)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::AssertValid() const
{
    CCmdTarget::AssertValid();
    ASSERT(m_pDocClass != nullptr && m_pFrameClass != nullptr && m_pViewClass != nullptr);
}

void CDocTemplate::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    // Reads through m_pDocClass, which must not be null here; AssertValid tests for that.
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
    // A document still held is closed along with its template.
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
    // Set before the frame is made, so m_pOnlyDoc already names the document while LoadFrame runs.
    m_pOnlyDoc = doc;
    if (CreateNewFrame(doc) == nullptr) {
        delete doc;
        return nullptr;
    }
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
    // Comes after a successful load, so a failed open does not give the document the new path
    // here.
    pDoc->SetPathName(lpszPathName);
    return TRUE;
}

// The one document, its frame and its view are made once and then reused:
// New and Open only reset the document and repaint the view.
CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = m_pOnlyDoc;
    // Remembers whether this call made the document: a failed load closes a new one but keeps one
    // that was held before.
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
    // Comes last, so the frames are updated only once loading has succeeded.
    InitialUpdateFrames(doc, bMakeVisible);
    return doc;
}
