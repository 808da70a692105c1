// The tie from a layer widget back to its CWnd, cut when the window is
// destroyed so that late events reach nothing.
#pragma once

class CWnd;

namespace afx {

class WndLink {
public:
    virtual ~WndLink() = default;

    CWnd* owner() const { return m_owner; }
    void setOwner(CWnd* owner) { m_owner = owner; }
    // Marks the whole window for a repaint.
    virtual void invalidate() = 0;

private:
    CWnd* m_owner = nullptr;
};

} // namespace afx
