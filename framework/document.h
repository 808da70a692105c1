// CDocument: a document with its path, title and views, and the standard
// Save and Save As commands.
#pragma once

#include <vector>

#include "cmdtarget.h"
#include "cstring.h"

class CArchive;
class CDocTemplate;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Takes the file's path, its name in capitals as title, and puts the path
    // at the top of the recent-file list.
    virtual void SetPathName(const char* lpszPathName, BOOL bAddToMRU = TRUE);
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    virtual BOOL OnSaveDocument(const char* lpszPathName);
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    CDocument() = default;

    // Saves under lpszPathName, or asks for a name when it is null.
    virtual BOOL DoSave(const char* lpszPathName, BOOL bReplace = TRUE);

    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_viewList;

    friend class CDocTemplate;

    DECLARE_MESSAGE_MAP()
};
