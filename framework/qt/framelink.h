// Creating the main window under a frame, and what the frame asks of it, for
// the layer outside framework/qt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rcscript.h"
#include "types.h"
#include "wndlink.h"

namespace afx {

using CommandSink = std::function<void(UINT nID)>;

class FrameLink : public WndLink {
public:
    // The menu bar of the window, not of the desktop. Each time a popup
    // opens, onPopup runs and then each command item is grayed unless
    // isEnabled says otherwise.
    virtual void setMenu(const std::vector<RcMenuItem>& items, const CommandSink& onCommand,
                         const std::function<void()>& onPopup, const std::function<bool(UINT nID)>& isEnabled) = 0;
    virtual void setAccelerators(const std::vector<RcAccelerator>& table, const CommandSink& onCommand) = 0;
    // Icon resource nID, if the script has one that loads.
    virtual void setIcon(long nID) = 0;
    // The size and place Windows gives a window without its own.
    virtual void placeByDefault() = 0;
    virtual void setView(WndLink& view) = 0;
    // The entries of the recent-file list in the menu, numbered from 1, each
    // sending its command from firstID on; with no entries the placeholder
    // item that the menu was built with shows again, grayed.
    virtual void showRecentFiles(const std::vector<std::string>& paths, UINT firstID, UINT maxEntries,
                                 const CommandSink& onCommand) = 0;
    virtual bool isVisible() = 0;
    // Once the window is on the screen: repaints when it shows again, the
    // keyboard to the window and its view.
    virtual void startShowing() = 0;
};

FrameLink* newFrameWindow();

} // namespace afx
