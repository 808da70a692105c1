// The resource script's statements, read from the preprocessed tokens.
#include "rcscript.h"

#include <algorithm>
#include <set>

#include "rctokens.h"

namespace afx {
namespace {

const std::set<std::string> loadOptions = {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE",
                                           "DISCARDABLE", "PURE", "IMPURE", "SHARED", "NONSHARED"};
// Controls whose statement starts with their text
const std::set<std::string> textControls = {"LTEXT", "RTEXT", "CTEXT", "PUSHBUTTON", "DEFPUSHBUTTON",
                                            "CHECKBOX", "AUTOCHECKBOX", "RADIOBUTTON",
                                            "AUTORADIOBUTTON", "GROUPBOX", "PUSHBOX"};
// Controls whose statement starts with their id
const std::set<std::string> idControls = {"EDITTEXT", "LISTBOX", "COMBOBOX", "SCROLLBAR"};

struct Style {
    long set = 0;
    long cleared = 0;
};

std::string stripTrailingNuls(std::string text)
{
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

class Parser {
public:
    explicit Parser(std::vector<RcToken> tokens) : m_tokens(std::move(tokens)) {}

    RcScript script()
    {
        while (peek().kind != RcToken::End)
            statement();
        return std::move(m_script);
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw RcError(peek().where + ": " + what);
    }

    const RcToken& peek() const { return m_tokens[m_pos]; }
    bool at(const std::string& text) const
    {
        return (peek().kind == RcToken::Name || peek().kind == RcToken::Punct) && peek().text == text;
    }
    RcToken take()
    {
        RcToken t = peek();
        if (t.kind != RcToken::End)
            ++m_pos;
        return t;
    }
    bool accept(const std::string& text)
    {
        if (!at(text))
            return false;
        ++m_pos;
        return true;
    }
    void expect(const std::string& text)
    {
        if (!accept(text))
            fail("expected " + text);
    }
    std::string name()
    {
        if (peek().kind != RcToken::Name)
            fail("expected a keyword");
        return take().text;
    }
    std::string string()
    {
        if (peek().kind != RcToken::String)
            fail("expected a string");
        return take().text;
    }
    bool atBegin() const { return at("BEGIN") || at("{"); }
    bool atEnd() const { return at("END") || at("}"); }
    void begin()
    {
        if (!accept("BEGIN") && !accept("{"))
            fail("expected BEGIN");
    }
    bool end() { return accept("END") || accept("}"); }
    void skipLoadOptions()
    {
        while (peek().kind == RcToken::Name && loadOptions.count(peek().text) == 1)
            ++m_pos;
    }

    long term()
    {
        if (accept("("))
            return parenthesized();
        if (accept("-"))
            return -term();
        if (accept("~"))
            return ~term();
        if (peek().kind != RcToken::Number)
            fail("expected a number");
        return take().value;
    }
    long parenthesized()
    {
        const long value = expression();
        expect(")");
        return value;
    }
    long expression()
    {
        long value = term();
        for (;;) {
            if (accept("|"))
                value |= term();
            else if (accept("&"))
                value &= term();
            else if (accept("+"))
                value += term();
            else if (accept("-"))
                value -= term();
            else
                return value;
        }
    }
    Style style()
    {
        Style s;
        do {
            if (accept("NOT"))
                s.cleared |= term();
            else
                s.set |= term();
        } while (accept("|"));
        return s;
    }
    int integer() { return static_cast<int>(expression()); }

    void statement()
    {
        if (accept("STRINGTABLE"))
            return stringTable();
        if (accept("LANGUAGE")) {
            expression();
            expect(",");
            expression();
            return;
        }
        if (peek().kind != RcToken::Number && !at("(") && !at("-"))
            fail("resource ids must be numbers");
        const long id = expression();
        const std::string type = name();
        skipLoadOptions();
        if (type == "MENU")
            m_script.menus[id] = menuItems();
        else if (type == "ACCELERATORS")
            m_script.accelerators[id] = accelerators();
        else if (type == "ICON")
            m_script.icons[id] = fileName();
        else if (type == "DIALOG")
            m_script.dialogs[id] = dialog();
        else if (type == "VERSIONINFO")
            m_script.version = version();
        else
            skipResource();
    }

    void stringTable()
    {
        skipLoadOptions();
        begin();
        while (!end()) {
            const long id = expression();
            accept(",");
            m_script.strings[id] = string();
        }
    }

    std::vector<RcMenuItem> menuItems()
    {
        std::vector<RcMenuItem> items;
        begin();
        while (!end()) {
            RcMenuItem item;
            const std::string keyword = name();
            if (keyword == "MENUITEM" && accept("SEPARATOR")) {
                item.separator = true;
            } else if (keyword == "MENUITEM" || keyword == "POPUP") {
                item.text = string();
                item.popup = keyword == "POPUP";
                if (!item.popup) {
                    accept(",");
                    item.id = expression();
                }
                while (accept(","))
                    item.grayed = menuOption() || item.grayed;
                if (item.popup)
                    item.items = menuItems();
            } else {
                fail("unknown menu statement " + keyword);
            }
            items.push_back(std::move(item));
        }
        return items;
    }
    // True for the options that gray an item.
    bool menuOption()
    {
        const std::string option = name();
        static const std::set<std::string> known = {"GRAYED", "INACTIVE", "CHECKED", "MENUBARBREAK",
                                                    "MENUBREAK", "HELP"};
        if (known.count(option) == 0)
            fail("unknown menu option " + option);
        return option == "GRAYED" || option == "INACTIVE";
    }

    std::vector<RcAccelerator> accelerators()
    {
        std::vector<RcAccelerator> table;
        begin();
        while (!end()) {
            RcAccelerator a;
            if (peek().kind == RcToken::String)
                a.key = keyOfString(string());
            else
                a.key = expression();
            expect(",");
            a.command = expression();
            while (accept(","))
                acceleratorOption(a);
            table.push_back(a);
        }
        return table;
    }
    long keyOfString(const std::string& text)
    {
        if (text.size() == 2 && text[0] == '^')
            return std::toupper(static_cast<unsigned char>(text[1])) - '@';
        if (text.size() != 1)
            fail("an accelerator key is one character");
        return static_cast<unsigned char>(text[0]);
    }
    void acceleratorOption(RcAccelerator& a)
    {
        const std::string option = name();
        if (option == "VIRTKEY")
            a.virtKey = true;
        else if (option == "CONTROL")
            a.control = true;
        else if (option == "SHIFT")
            a.shift = true;
        else if (option == "ALT")
            a.alt = true;
        else if (option != "ASCII" && option != "NOINVERT")
            fail("unknown accelerator option " + option);
    }

    std::string fileName()
    {
        std::string file = string();
        std::replace(file.begin(), file.end(), '\\', '/');
        return file;
    }

    RcDialog dialog()
    {
        RcDialog d;
        d.x = integer();
        expect(",");
        d.y = integer();
        expect(",");
        d.cx = integer();
        expect(",");
        d.cy = integer();
        while (!atBegin())
            dialogOption(d);
        begin();
        while (!end())
            d.controls.push_back(control());
        return d;
    }
    void dialogOption(RcDialog& d)
    {
        const std::string option = name();
        if (option == "STYLE") {
            d.style = style().set;
        } else if (option == "CAPTION") {
            d.caption = string();
        } else if (option == "FONT") {
            d.fontSize = integer();
            expect(",");
            d.fontFace = string();
        } else if (option == "EXSTYLE" || option == "CHARACTERISTICS" || option == "VERSION") {
            expression();
        } else if (option == "MENU" || option == "CLASS") {
            take();
        } else {
            fail("unknown dialog option " + option);
        }
    }
    RcControl control()
    {
        RcControl c;
        c.kind = name();
        if (c.kind == "CONTROL") {
            c.text = string();
            expect(",");
            c.id = expression();
            expect(",");
            c.kind += ":" + take().text;
            expect(",");
            controlStyle(c);
            expect(",");
            controlRect(c);
            return c;
        }
        if (textControls.count(c.kind) == 1) {
            c.text = string();
            expect(",");
        } else if (c.kind == "ICON") {
            c.text = peek().kind == RcToken::String ? string() : std::to_string(expression());
            expect(",");
        } else if (idControls.count(c.kind) == 0) {
            fail("unknown control " + c.kind);
        }
        c.id = expression();
        expect(",");
        controlRect(c);
        if (accept(","))
            controlStyle(c);
        if (accept(","))
            expression();
        return c;
    }
    void controlRect(RcControl& c)
    {
        c.x = integer();
        expect(",");
        c.y = integer();
        if (c.kind == "ICON" && !at(","))
            return;
        expect(",");
        c.cx = integer();
        expect(",");
        c.cy = integer();
    }
    void controlStyle(RcControl& c)
    {
        const Style s = style();
        c.style = s.set;
        c.notStyle = s.cleared;
    }

    RcVersion version()
    {
        RcVersion v;
        while (!atBegin()) {
            const std::string keyword = name();
            if (keyword == "FILEVERSION" || keyword == "PRODUCTVERSION") {
                std::vector<long>& parts = keyword == "FILEVERSION" ? v.fileVersion : v.productVersion;
                do
                    parts.push_back(expression());
                while (accept(","));
            } else {
                v.fixed[keyword] = expression();
            }
        }
        v.blocks = versionBlock().blocks;
        return v;
    }
    RcVersionBlock versionBlock()
    {
        RcVersionBlock block;
        begin();
        while (!end()) {
            const std::string keyword = name();
            if (keyword == "BLOCK") {
                const std::string blockName = string();
                RcVersionBlock inner = versionBlock();
                inner.name = blockName;
                block.blocks.push_back(std::move(inner));
            } else if (keyword == "VALUE") {
                const std::string key = string();
                std::vector<std::string> values;
                while (accept(","))
                    values.push_back(peek().kind == RcToken::String ? stripTrailingNuls(string())
                                                                    : std::to_string(expression()));
                block.values.emplace_back(key, std::move(values));
            } else {
                fail("unknown version statement " + keyword);
            }
        }
        return block;
    }

    // Resource types the layer has no use for: a file name or a block.
    void skipResource()
    {
        if (peek().kind == RcToken::String) {
            take();
            return;
        }
        while (!atBegin()) {
            if (peek().kind == RcToken::End)
                fail("unexpected end of script");
            take();
        }
        int depth = 0;
        do {
            if (atBegin())
                ++depth;
            else if (atEnd())
                --depth;
            else if (peek().kind == RcToken::End)
                fail("unexpected end of script");
            take();
        } while (depth > 0);
    }

    std::vector<RcToken> m_tokens;
    std::size_t m_pos = 0;
    RcScript m_script;
};

const std::string* findValue(const RcVersionBlock& block, const std::string& key)
{
    for (const auto& [name, values] : block.values)
        if (name == key && !values.empty())
            return &values.front();
    for (const RcVersionBlock& inner : block.blocks)
        if (const std::string* found = findValue(inner, key))
            return found;
    return nullptr;
}

} // namespace

std::string RcVersion::stringValue(const std::string& key) const
{
    for (const RcVersionBlock& block : blocks)
        if (block.name == "StringFileInfo")
            if (const std::string* found = findValue(block, key))
                return *found;
    return {};
}

RcScript parseResourceScript(const std::string& name, const std::string& text,
                             const RcIncludeResolver& resolve)
{
    return Parser(preprocessResourceScript(name, text, resolve)).script();
}

} // namespace afx
