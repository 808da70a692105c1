// The tie between a window of the layer and the widget under it, with the
// window operations the layer outside framework/qt needs, in its own types.
// The widget hands the window system's events to its owner, the layer's
// command target; the tie is cut when the window is destroyed, so that late
// events reach nothing. Deleting the link deletes the widget.
#pragma once

#include <memory>
#include <string>

#include "canvas.h"

class CCmdTarget;

namespace afx {

class WndLink {
public:
    virtual ~WndLink() = default;

    // Marks the whole window for a repaint, on the next turn of the message loop.
    virtual void invalidate() = 0;
    // Erases the whole client area at once and has the window paint it.
    virtual void redraw() {}
    // Client-area drawing, which shows at once; only a view has any.
    virtual std::unique_ptr<Canvas> clientCanvas() { return nullptr; }
    // The drawing of the repaint under way, clipped to what it repaints;
    // outside a repaint it draws nowhere.
    virtual std::unique_ptr<Canvas> paintCanvas() { return nullptr; }

    void setTitle(const std::string& title);
    std::string title();
    // Shows or hides the window; says whether it was visible.
    bool setVisible(bool visible);
    // Carries out a pending repaint at once.
    void repaintNow();
    // Hides the window and deletes it on the next turn of the message loop:
    // this may run inside one of its own event handlers.
    void destroyLater();

    CCmdTarget* owner() const { return m_owner; }
    void setOwner(CCmdTarget* owner) { m_owner = owner; }

private:
    CCmdTarget* m_owner = nullptr;
};

} // namespace afx
