// The farewell dialog: either button closes it, and File Exit goes on alike.
#include "stdafx.h"

#include "moxend.h"

MoxEnd::MoxEnd(CWnd* pParent)
    : CDialog(MoxEnd::IDD, pParent)
{
}

void MoxEnd::DoDataExchange(CDataExchange* pDX)
{
    CWnd::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(MoxEnd, CDialog)
END_MESSAGE_MAP()

void MoxEnd::OnOK()
{
    CDialog::OnOK();
}

void MoxEnd::OnCancel()
{
    CDialog::OnCancel();
}
