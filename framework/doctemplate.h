// Document templates: which document, frame and view classes belong
// together, and the resource that gives their menu, accelerators, icon and
// strings. The single-document template keeps one document for its life.
#pragma once

#include "cmdtarget.h"
#include "cstring.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // Opens lpszPathName, or a new document when it is null; null on failure.
    virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    // A document tells its template that it is gone.
    virtual void RemoveDocument(CDocument* pDoc) = 0;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                 const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);

    CDocument* CreateNewDocument();
    CFrameWnd* CreateNewFrame(CDocument* pDoc);
    // Gives a new document the document name of the template string.
    void SetDefaultTitle(CDocument* pDocument);
    // Lets the frames of the document's views show it.
    void InitialUpdateFrames(CDocument* pDoc, BOOL bMakeVisible);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;
    CDocument* GetOnlyDocument() const { return m_pOnlyDoc; }
    void RemoveDocument(CDocument* pDoc) override;

private:
    CDocument* CreateFirstDocument();
    // New when lpszPathName is null, else read from that file.
    BOOL LoadDocument(CDocument* pDoc, const char* lpszPathName);

    CDocument* m_pOnlyDoc = nullptr;
};
