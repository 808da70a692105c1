// Reader of the resource scripts the programs are built with: menus,
// accelerator tables, string tables, icons and dialog templates, with
// #include and #define lines. Resources of any other type are skipped.
// Texts are turned from the script's code page into UTF-8.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rcerror.h"

namespace afx {

struct RcMenuItem {
    std::string text;
    long id = 0;
    bool popup = false;
    bool separator = false;
    bool grayed = false;
    std::vector<RcMenuItem> items; // of a popup
};

// A virtual-key code with its modifier keys.
struct RcAccelerator {
    long key = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
    long command = 0;
};

struct RcControl {
    std::string kind; // the statement: LTEXT, PUSHBUTTON, ICON, ...
    std::string text; // for ICON: the icon's id as text
    long id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct RcDialog {
    int x = 0, y = 0, cx = 0, cy = 0;
    long style = 0;
    std::string caption;
    int fontSize = 0;
    std::string fontFace;
    std::vector<RcControl> controls;
};

struct RcScript {
    std::map<long, std::string> strings;
    std::map<long, std::vector<RcMenuItem>> menus;
    std::map<long, std::vector<RcAccelerator>> accelerators;
    std::map<long, std::string> icons; // file names, with forward slashes
    std::map<long, RcDialog> dialogs;
};

// Throws RcError naming the file and line of the first fault.
RcScript parseResourceScript(const std::string& name, const std::string& text,
                             const RcIncludeResolver& resolve);

} // namespace afx
