// The resource script's statements, read from the preprocessed tokens.
// Expressions and popups nest only to a fixed depth, so that no text can
// exhaust the stack.
#include "rcscript.h"

#include <algorithm>
#include <set>

#include "rctokens.h"

namespace afx {
namespace {

// One budget shared by menu blocks, parentheses and minus signs, since they all recurse through
// Nested.
constexpr int maxNesting = 32;
// What 32 bits hold, signed or not: every value a resource has. Kept to it,
// no sum of two values can overflow.
constexpr long minValue = -0x80000000L;
constexpr long maxValue = 0xFFFFFFFFL;

const std::set<std::string> loadOptions = {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE",
                                           "IMPURE"};
// Controls whose statement starts with their text
const std::set<std::string> textControls = {"LTEXT", "RTEXT", "CTEXT", "PUSHBUTTON", "DEFPUSHBUTTON"};

// A recursive-descent reader with one token of lookahead: peek, at and accept look at the current
// token, and each rule consumes just its own tokens, leaving the next rule to start where it
// stopped. The first fault throws out of the whole parse, so no rule has to recover or undo
// anything.
class Parser {
public:
    explicit Parser(std::vector<RcToken> tokens) : m_tokens(std::move(tokens)) {}

    RcScript script()
    {
        while (peek().kind != RcToken::End)
            statement();
        // Moves the result out, so a parser serves for one call.
        return std::move(m_script);
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw RcError(peek().where + ": " + what); }
    static long checked(long value, const std::string& where)
    {
        if (value < minValue || value > maxValue)
            throw RcError(where + ": number too large");
        return value;
    }

    const RcToken& peek() const { return m_tokens[m_pos]; }
    // Only names and punctuation are compared, so a quoted "END" or "BEGIN" in a script is text
    // and closes or opens nothing. End never matches either, which keeps accept from stepping past
    // the last token.
    bool at(const std::string& text) const
    {
        return (peek().kind == RcToken::Name || peek().kind == RcToken::Punct) && peek().text == text;
    }
    RcToken take()
    {
        // The End token is never consumed, so m_pos stays inside m_tokens and peek needs no bounds
        // check. It also stops loops that take tokens until some keyword turns up.
        if (peek().kind == RcToken::End)
            fail("unexpected end");
        return m_tokens[m_pos++];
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

    // Counts one level of nesting for as long as it lives.
    class Nested {
    public:
        explicit Nested(Parser& parser) : m_parser(parser)
        {
            // The 33rd level fails. A menu block holds one level and a number in it takes another,
            // so an item with an id can stand at most 31 blocks deep. When this throws, the
            // destructor does not run and the count stays raised, which does no harm as the parse
            // is over.
            if (++m_parser.m_depth > maxNesting)
                m_parser.fail("nested too deeply");
        }
        ~Nested() { --m_parser.m_depth; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& m_parser;
    };

    long term()
    {
        const Nested nested(*this);
        if (accept("(")) {
            const long value = expression();
            expect(")");
            return value;
        }
        // Kept before anything is consumed, so that a range error names the line where the operand
        // starts.
        const std::string where = peek().where;
        if (accept("-"))
            return checked(-term(), where);
        if (peek().kind != RcToken::Number)
            fail("expected a number");
        return checked(take().value, where);
    }
    // Operators apply strictly from left to right with no precedence: 1 | 1 + 1 gives (1 | 1) + 1
    // = 2, where C would give 3. Sums and differences are checked at each step; the OR of two
    // values in range stays in range, so it needs no check.
    long expression()
    {
        long value = term();
        for (;;) {
            const std::string where = peek().where;
            if (accept("|"))
                value |= term();
            else if (accept("+"))
                value = checked(value + term(), where);
            else if (accept("-"))
                value = checked(value - term(), where);
            else
                return value;
        }
    }
    // The range check lets through values above what a 32-bit int holds; the cast wraps those, so
    // 0xFFFFFFFF becomes -1.
    int integer() { return static_cast<int>(expression()); }
    // Place and size: x, y, width, height.
    void area(int& x, int& y, int& cx, int& cy)
    {
        x = integer();
        expect(",");
        y = integer();
        expect(",");
        cx = integer();
        expect(",");
        cy = integer();
    }

    void statement()
    {
        // Tested first, as a string table is the one statement that has no id before its keyword.
        if (accept("STRINGTABLE"))
            return stringTable();
        // A name still here was never defined, since the preprocessor has replaced the defined
        // ones by their values; this gives it a clearer message than term would.
        if (peek().kind != RcToken::Number && !at("(") && !at("-"))
            fail("resource ids must be numbers");
        const long id = expression();
        const std::string type = name();
        skipLoadOptions();
        // A later resource of the same type and id replaces the earlier one.
        if (type == "MENU")
            m_script.menus[id] = menuItems();
        else if (type == "ACCELERATORS")
            m_script.accelerators[id] = accelerators();
        else if (type == "ICON")
            m_script.icons[id] = fileName();
        else if (type == "DIALOG")
            m_script.dialogs[id] = dialog();
        else
            skipResource();
    }

    void stringTable()
    {
        skipLoadOptions();
        begin();
        // At the end of the script end() is false and expression fails, so an unclosed block is
        // reported rather than looped on.
        while (!end()) {
            const long id = expression();
            // The comma between id and text is optional.
            accept(",");
            m_script.strings[id] = string();
        }
    }

    std::vector<RcMenuItem> menuItems()
    {
        const Nested nested(*this);
        std::vector<RcMenuItem> items;
        begin();
        while (!end())
            items.push_back(menuItem());
        return items;
    }
    RcMenuItem menuItem()
    {
        RcMenuItem item;
        const std::string keyword = name();
        // SEPARATOR is consumed only after MENUITEM. An item whose quoted text is "SEPARATOR" is
        // an ordinary one, because accept ignores strings.
        if (keyword == "MENUITEM" && accept("SEPARATOR")) {
            item.separator = true;
            return item;
        }
        if (keyword != "MENUITEM" && keyword != "POPUP")
            fail("unknown menu statement " + keyword);
        item.text = string();
        item.popup = keyword == "POPUP";
        if (!item.popup) {
            accept(",");
            item.id = expression();
        }
        // Each option needs a comma before it, so a popup without options goes straight on to its
        // block.
        while (accept(",")) {
            if (name() != "GRAYED")
                fail("unknown menu option");
            item.grayed = true;
        }
        // Recurses for the popup's own block, which takes one more level of nesting.
        if (item.popup)
            item.items = menuItems();
        return item;
    }

    // Every entry is a virtual key: a letter or digit as a one-character
    // string, or a key code.
    std::vector<RcAccelerator> accelerators()
    {
        std::vector<RcAccelerator> table;
        begin();
        while (!end()) {
            RcAccelerator a;
            a.key = peek().kind == RcToken::String ? keyOfString(string()) : expression();
            expect(",");
            a.command = expression();
            // Not stored in the entry: it only proves that the option was given, in whatever place
            // among the others.
            bool virtKey = false;
            while (accept(","))
                acceleratorOption(a, virtKey);
            if (!virtKey)
                fail("accelerators must be VIRTKEY entries");
            table.push_back(a);
        }
        return table;
    }
    long keyOfString(const std::string& text)
    {
        if (text.size() != 1 || !std::isalnum(static_cast<unsigned char>(text[0])))
            fail("an accelerator key is one letter or digit");
        // Virtual-key codes of letters are their capitals' ASCII codes, so "a" and "A" both give
        // 65; a shifted key needs the SHIFT option. Text arrives as UTF-8, so a letter outside
        // ASCII takes several bytes and already fails the length test.
        return std::toupper(static_cast<unsigned char>(text[0]));
    }
    void acceleratorOption(RcAccelerator& a, bool& virtKey)
    {
        const std::string option = name();
        if (option == "VIRTKEY")
            virtKey = true;
        else if (option == "CONTROL")
            a.control = true;
        else if (option == "SHIFT")
            a.shift = true;
        else if (option == "ALT")
            a.alt = true;
        else
            fail("unknown accelerator option " + option);
    }

    std::string fileName()
    {
        std::string file = string();
        // Runs after the tokenizer has resolved escapes: a script's "res\\app.ico" arrives with
        // one backslash and is stored as res/app.ico.
        std::replace(file.begin(), file.end(), '\\', '/');
        return file;
    }

    RcDialog dialog()
    {
        RcDialog d;
        area(d.x, d.y, d.cx, d.cy);
        // Options may come in any order, or not at all, until the block opens; a repeated one
        // overwrites the earlier value.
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
            d.style = expression();
        } else if (option == "CAPTION") {
            d.caption = string();
        } else if (option == "FONT") {
            d.fontSize = integer();
            expect(",");
            d.fontFace = string();
        } else {
            fail("unknown dialog option " + option);
        }
    }
    // The text (or the icon's id), the control's id, its place and size,
    // then optionally its style, which nothing here reads.
    RcControl control()
    {
        RcControl c;
        c.kind = name();
        if (textControls.count(c.kind) == 1)
            c.text = string();
        else if (c.kind == "ICON")
            c.text = std::to_string(expression());
        else
            fail("unknown control " + c.kind);
        expect(",");
        c.id = expression();
        expect(",");
        area(c.x, c.y, c.cx, c.cy);
        // The style must still be read, or its tokens would be taken for the next control's
        // keyword.
        if (accept(","))
            expression();
        return c;
    }

    // Resource types the layer has no use for: a file name, or statements
    // up to a BEGIN and the block it opens.
    void skipResource()
    {
        // With a file name the resource is this single token and no block follows.
        if (peek().kind == RcToken::String) {
            take();
            return;
        }
        while (!atBegin())
            take();
        int depth = 0;
        // The body runs before the test because depth starts at 0 and the current token is the
        // opening BEGIN. For BEGIN BEGIN END END the depth goes 1, 2, 1, 0, and the last END is
        // taken too, leaving the next statement current. Counting instead of recursing means
        // maxNesting does not limit these blocks.
        do {
            if (atBegin())
                ++depth;
            else if (at("END") || at("}"))
                --depth;
            take();
        } while (depth > 0);
    }

    std::vector<RcToken> m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;
    RcScript m_script;
};

} // namespace

RcScript parseResourceScript(const std::string& name, const std::string& text, const RcIncludeResolver& resolve)
{
    // Preprocessing finishes before parsing starts, so a fault in any directive or token is
    // reported ahead of a statement fault, even one on an earlier line.
    return Parser(preprocessResourceScript(name, text, resolve)).script();
}

} // namespace afx
