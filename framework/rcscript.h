// Reader of resource scripts: menus, accelerator tables, string tables,
// icons, dialog templates and version blocks, with #include, #define and
// conditional lines. Texts are turned from the script's code page into UTF-8.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace afx {

struct RcMenuItem {
    std::string text;
    long id = 0;
    bool popup = false;
    bool separator = false;
    bool grayed = false;
    std::vector<RcMenuItem> items; // of a popup
};

struct RcAccelerator {
    long key = 0; // a virtual-key code, or a character code without VIRTKEY
    bool virtKey = false;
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
    long style = 0;    // bits set in the statement
    long notStyle = 0; // bits cleared with NOT
};

struct RcDialog {
    int x = 0, y = 0, cx = 0, cy = 0;
    long style = 0;
    std::string caption;
    int fontSize = 0;
    std::string fontFace;
    std::vector<RcControl> controls;
};

struct RcVersionBlock {
    std::string name;
    std::vector<std::pair<std::string, std::vector<std::string>>> values;
    std::vector<RcVersionBlock> blocks;
};

struct RcVersion {
    std::vector<long> fileVersion;
    std::vector<long> productVersion;
    std::map<std::string, long> fixed; // FILEFLAGS, FILEOS, ... by keyword
    std::vector<RcVersionBlock> blocks;

    // A value of the first string block that has it, or "".
    std::string stringValue(const std::string& key) const;
};

struct RcScript {
    std::map<long, std::string> strings;
    std::map<long, std::vector<RcMenuItem>> menus;
    std::map<long, std::vector<RcAccelerator>> accelerators;
    std::map<long, std::string> icons; // file names, with forward slashes
    std::map<long, RcDialog> dialogs;
    std::optional<RcVersion> version;
};

struct RcError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives the text of an included file, or nothing when there is none.
using RcIncludeResolver = std::function<std::optional<std::string>(const std::string& name)>;

// Throws RcError naming the file and line of the first fault.
RcScript parseResourceScript(const std::string& name, const std::string& text,
                             const RcIncludeResolver& resolve);

} // namespace afx
