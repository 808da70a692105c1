// CDocument: path and title, views, and the standard file commands on
// documents: New, Open, Save, Save As.
#include "document.h"

#include <filesystem>

#include "archive.h"
#include "diagnostics.h"
#include "docfile.h"
#include "doctemplate.h"
#include "filedialog.h"
#include "frame.h"
#include "qt/textcase.h"
#include "stdres.h"
#include "view.h"
#include "winapp.h"

// Keeps a document's title, path and change flag, links it to its views, and reads and writes it
// through Serialize. The Save and Save As commands meet in DoSave, which settles the name, has
// OnSaveDocument write the file and only then takes over the new path. SetPathName derives the
// title from the path, and SetTitle passes it on to the frames of the views. Closing destroys
// those frames first and the document last.
static const char THIS_FILE[] = "document";

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// The title cut before the first character a file name could not hold, and
// to eight characters.
CString proposedName(const CString& title)
{
    // The cut to eight comes first: "My Report" becomes "My Repor", then "My" at the blank.
    CString name = title.Left(8);
    const int stop = name.FindOneOf(" #%;/\\");
    return stop >= 0 ? name.Left(stop) : name;
}

// Without a working directory a relative name stays as it was given.
std::filesystem::path fullPath(const char* pathName)
{
    std::error_code failed;
    const std::filesystem::path path = std::filesystem::absolute(pathName, failed);
    return (failed ? std::filesystem::path(pathName) : path).lexically_normal();
}

} // namespace

CDocument::~CDocument()
{
    // Views can outlive the document, so none may keep a pointer to it.
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char* lpszTitle)
{
    m_strTitle = lpszTitle;
    for (CView* view : m_viewList)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const char* lpszPathName, BOOL bAddToMRU)
{
    // Made absolute so that the stored path still holds after a change of working directory.
    const std::filesystem::path path = fullPath(lpszPathName);
    m_strPathName = CString(path.string());
    SetTitle(afx::upperCase(path.filename().string()).c_str());
    CWinApp* app = AfxGetApp();
    if (bAddToMRU && app != nullptr)
        app->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* pView)
{
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    std::erase(m_viewList, pView);
    pView->m_pDocument = nullptr;
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName)
{
    // Opened before DeleteContents, so that a failed open leaves the present contents and the
    // change flag as they were. Path and title are not touched here; they are set through
    // SetPathName.
    afx::OpenedFile opened = afx::openForReading(lpszPathName);
    if (opened.file == nullptr) {
        afx::reportFileError(opened.error, lpszPathName, false);
        return FALSE;
    }
    DeleteContents();
    CArchive ar(opened.file.get(), CArchive::load);
    Serialize(ar);
    opened.file->Close();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// A file this save created goes again when the save fails. A name whose
// state cannot even be read is not touched at all.
BOOL CDocument::OnSaveDocument(const char* lpszPathName)
{
    std::error_code unreadable;
    // Must be asked before openForWriting, which can create the file. A missing file is no error
    // here, just false.
    const bool existed = std::filesystem::exists(lpszPathName, unreadable);
    if (unreadable) {
        afx::reportFileError(unreadable.value(), lpszPathName, true);
        return FALSE;
    }
    afx::OpenedFile opened = afx::openForWriting(lpszPathName);
    int error = opened.error;
    if (opened.file != nullptr) {
        CArchive ar(opened.file.get(), CArchive::store);
        Serialize(ar);
        // A failing Close fails the save too, so the change flag is cleared only after it.
        error = opened.file->Close();
    }
    if (error != 0) {
        std::error_code ignored;
        if (!existed)
            std::filesystem::remove(lpszPathName, ignored);
        afx::reportFileError(error, lpszPathName, true);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // A copy, because destroying a frame takes its view down too and may change m_viewList during
    // the loop.
    const std::vector<CView*> views = m_viewList;
    for (CView* view : views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->DestroyWindow();
    DeleteContents();
    // Needs a document made with new; neither this function nor its caller may use the document
    // afterwards.
    delete this;
}

BOOL CDocument::DoSave(const char* lpszPathName, BOOL bReplace)
{
    CString newName(lpszPathName);
    if (newName.IsEmpty()) {
        // A document that has a path proposes that path, another one its shortened title.
        const CString proposal = m_strPathName.IsEmpty() ? proposedName(m_strTitle) : m_strPathName;
        const std::optional<std::string> chosen = AfxRunStdFileDialog(false, proposal.str());
        if (!chosen)
            return FALSE;
        newName = CString(*chosen);
    }
    if (!OnSaveDocument(newName))
        return FALSE;
    // With bReplace false the file is only a copy: path and title stay, though OnSaveDocument has
    // already cleared the change flag.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileSave()
{
    // A file that cannot be written leads to the dialog, as does a document without a path.
    if (!m_strPathName.IsEmpty() && afx::isWritableFile(m_strPathName.str()))
        DoSave(m_strPathName);
    else
        DoSave(nullptr);
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

void CDocument::AssertValid() const
{
    CCmdTarget::AssertValid();
    // AddView and RemoveView keep both directions of this link in step.
    for (const CView* view : m_viewList)
        ASSERT(view != nullptr && view->GetDocument() == this);
}

void CDocument::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "title = " << m_strTitle.str() << "\npath name = " << m_strPathName.str()
       << "\nviews = " << static_cast<long>(m_viewList.size()) << "\n";
}
