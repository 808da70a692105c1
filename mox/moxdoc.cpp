// The mox document: files are written empty and read without looking.
#include "stdafx.h"

#include "moxdoc.h"

IMPLEMENT_DYNCREATE(CMoxDoc, CDocument)

BEGIN_MESSAGE_MAP(CMoxDoc, CDocument)
END_MESSAGE_MAP()

BOOL CMoxDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    return TRUE;
}

void CMoxDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // nothing to store
    } else {
        // nothing to load
    }
}

void CMoxDoc::AssertValid() const
{
    CDocument::AssertValid();
}

void CMoxDoc::Dump(CDumpContext& dc) const
{
    CDocument::Dump(dc);
}
