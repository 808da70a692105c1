// The mox document: it holds nothing; the drawing lives in the view.
#pragma once

class CMoxDoc : public CDocument {
protected:
    CMoxDoc() = default;
    DECLARE_DYNCREATE(CMoxDoc)

public:
    ~CMoxDoc() override = default;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    DECLARE_MESSAGE_MAP()
};
