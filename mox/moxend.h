// The farewell dialog that File Exit shows before the exit step.
#pragma once

#include "resource.h"

class MoxEnd : public CDialog {
public:
    enum { IDD = IDD_MOXEND };

    explicit MoxEnd(CWnd* pParent = nullptr);
    ~MoxEnd() override = default;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()
};
