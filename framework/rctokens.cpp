// The resource script's preprocessor and tokenizer.
#include "rctokens.h"

#include <cctype>
#include <cstring>
#include <map>
#include <sstream>

namespace afx {
namespace {

constexpr int maxIncludeDepth = 16;
constexpr int maxExpansionDepth = 32;

[[noreturn]] void fail(const std::string& where, const std::string& what)
{
    throw RcError(where + ": " + what);
}

// Script texts are in the Windows code page; its printable upper half is
// Latin-1, which maps one to one onto Unicode.
void appendLatin1(std::string& out, unsigned char c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

// Blanks out comments, keeping newlines and string literals.
std::string stripComments(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = text.find_first_of("\"\n", i + 1);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
            out.append(text, i, stop - i);
            i = stop - 1;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            if (i < text.size())
                out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) {
                if (text[i] == '\n')
                    out += '\n';
                ++i;
            }
            ++i;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

class LineLexer {
public:
    LineLexer(const std::string& line, std::string where) : m_line(line), m_where(std::move(where)) {}

    std::vector<RcToken> all()
    {
        std::vector<RcToken> tokens;
        for (RcToken t = next(); t.kind != RcToken::End; t = next())
            tokens.push_back(std::move(t));
        return tokens;
    }

private:
    RcToken next()
    {
        while (m_pos < m_line.size() && std::isspace(static_cast<unsigned char>(m_line[m_pos])))
            ++m_pos;
        RcToken t;
        t.where = m_where;
        if (m_pos >= m_line.size())
            return t;
        const unsigned char c = static_cast<unsigned char>(m_line[m_pos]);
        if (std::isdigit(c))
            return number(t);
        if (std::isalpha(c) || c == '_')
            return name(t);
        if (c == '"')
            return string(t);
        t.kind = RcToken::Punct;
        t.text = std::string(1, static_cast<char>(c));
        ++m_pos;
        return t;
    }

    // Decimal, or hexadecimal after 0x; a leading zero makes no octal number.
    RcToken number(RcToken& t)
    {
        const bool hex = m_line.compare(m_pos, 2, "0x") == 0 || m_line.compare(m_pos, 2, "0X") == 0;
        const std::size_t start = hex ? m_pos + 2 : m_pos;
        std::size_t end = start;
        while (end < m_line.size() && (hex ? std::isxdigit(static_cast<unsigned char>(m_line[end]))
                                           : std::isdigit(static_cast<unsigned char>(m_line[end]))))
            ++end;
        if (end == start || end - start > 10)
            fail(m_where, "bad number");
        t.value = static_cast<long>(std::stoul(m_line.substr(start, end - start), nullptr, hex ? 16 : 10));
        m_pos = end;
        while (m_pos < m_line.size() && std::strchr("lLuU", m_line[m_pos]) != nullptr)
            ++m_pos;
        t.kind = RcToken::Number;
        return t;
    }

    RcToken name(RcToken& t)
    {
        const std::size_t start = m_pos;
        while (m_pos < m_line.size() &&
               (std::isalnum(static_cast<unsigned char>(m_line[m_pos])) || m_line[m_pos] == '_'))
            ++m_pos;
        t.kind = RcToken::Name;
        t.text = m_line.substr(start, m_pos - start);
        return t;
    }

    RcToken string(RcToken& t)
    {
        t.kind = RcToken::String;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_line.size())
                fail(m_where, "unterminated string");
            const char c = m_line[m_pos++];
            if (c == '"') {
                if (m_pos < m_line.size() && m_line[m_pos] == '"') {
                    t.text += '"';
                    ++m_pos;
                    continue;
                }
                return t;
            }
            if (c == '\\')
                appendLatin1(t.text, escape());
            else
                appendLatin1(t.text, static_cast<unsigned char>(c));
        }
    }

    unsigned char escape()
    {
        if (m_pos >= m_line.size())
            fail(m_where, "unterminated string");
        const char c = m_line[m_pos++];
        switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case 'a': return '\a';
        case 'x': return digits(16, 2);
        default: break;
        }
        if (c >= '0' && c <= '7') {
            --m_pos;
            return digits(8, 3);
        }
        return static_cast<unsigned char>(c);
    }

    unsigned char digits(int base, int maxCount)
    {
        int value = 0;
        for (int n = 0; n < maxCount && m_pos < m_line.size(); ++n) {
            const char c = m_line[m_pos];
            const int d = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : (std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10 : 99);
            if (d >= base)
                break;
            value = value * base + d;
            ++m_pos;
        }
        return static_cast<unsigned char>(value);
    }

    const std::string& m_line;
    std::string m_where;
    std::size_t m_pos = 0;
};

struct Condition {
    bool active;    // lines are read
    bool decided;   // a branch of this #if has been taken
    bool outerActive;
};

class Preprocessor {
public:
    explicit Preprocessor(const RcIncludeResolver& resolve) : m_resolve(resolve) {}

    void file(const std::string& name, const std::string& text, int depth)
    {
        if (depth > maxIncludeDepth)
            fail(name, "includes nested too deeply");
        std::istringstream lines(stripComments(text));
        std::string line;
        std::vector<Condition> conditions;
        for (int number = 1; std::getline(lines, line); ++number) {
            const std::string where = name + "(" + std::to_string(number) + ")";
            std::string more;
            while (!line.empty() && line.back() == '\\' && std::getline(lines, more)) {
                line.pop_back();
                line += more;
                ++number;
            }
            const std::size_t first = line.find_first_not_of(" \t\r");
            if (first != std::string::npos && line[first] == '#')
                directive(line.substr(first + 1), where, conditions, depth);
            else if (conditions.empty() || conditions.back().active)
                for (const RcToken& t : LineLexer(line, where).all())
                    expand(t, m_tokens, 0);
        }
        if (!conditions.empty())
            fail(name, "missing #endif");
    }

    std::vector<RcToken> take()
    {
        RcToken end;
        end.where = "end of script";
        m_tokens.push_back(end);
        return std::move(m_tokens);
    }

private:
    void directive(const std::string& text, const std::string& where,
                   std::vector<Condition>& conditions, int depth)
    {
        std::vector<RcToken> tokens = LineLexer(text, where).all();
        if (tokens.empty())
            return;
        const std::string keyword = tokens.front().text;
        const bool active = conditions.empty() || conditions.back().active;
        if (keyword == "ifdef" || keyword == "ifndef" || keyword == "if") {
            const bool value = active && condition(keyword, tokens, where);
            conditions.push_back({value, value, active});
        } else if (keyword == "elif" || keyword == "else") {
            if (conditions.empty())
                fail(where, "#" + keyword + " without #if");
            Condition& c = conditions.back();
            const bool value = c.outerActive && !c.decided && (keyword == "else" || condition("if", tokens, where));
            c.active = value;
            c.decided = c.decided || value;
        } else if (keyword == "endif") {
            if (conditions.empty())
                fail(where, "#endif without #if");
            conditions.pop_back();
        } else if (!active) {
            return;
        } else if (keyword == "define") {
            define(tokens, where);
        } else if (keyword == "undef" && tokens.size() > 1) {
            m_defines.erase(tokens[1].text);
        } else if (keyword == "include") {
            include(text, where, depth);
        } else if (keyword != "pragma") {
            fail(where, "unknown directive #" + keyword);
        }
    }

    bool condition(const std::string& keyword, const std::vector<RcToken>& tokens, const std::string& where)
    {
        if (keyword != "if") {
            if (tokens.size() < 2)
                fail(where, "#" + keyword + " needs a name");
            return m_defines.count(tokens[1].text) == (keyword == "ifdef" ? 1u : 0u);
        }
        // #if: a number, a defined name, or defined(NAME), optionally negated
        std::size_t i = 1;
        bool negate = false;
        if (i < tokens.size() && tokens[i].text == "!") {
            negate = true;
            ++i;
        }
        bool value = false;
        if (i < tokens.size() && tokens[i].text == "defined") {
            ++i;
            if (i < tokens.size() && tokens[i].text == "(")
                ++i;
            value = i < tokens.size() && m_defines.count(tokens[i].text) == 1;
        } else if (i < tokens.size()) {
            std::vector<RcToken> expanded;
            expand(tokens[i], expanded, 0);
            value = !expanded.empty() && expanded.front().kind == RcToken::Number && expanded.front().value != 0;
        }
        return value != negate;
    }

    void define(const std::vector<RcToken>& tokens, const std::string& where)
    {
        if (tokens.size() < 2 || tokens[1].kind != RcToken::Name)
            fail(where, "#define needs a name");
        m_defines[tokens[1].text] = std::vector<RcToken>(tokens.begin() + 2, tokens.end());
    }

    void include(const std::string& text, const std::string& where, int depth)
    {
        const std::size_t open = text.find_first_of("\"<");
        const std::size_t close = open == std::string::npos ? open : text.find_first_of("\">", open + 1);
        if (close == std::string::npos)
            fail(where, "#include needs a file name");
        const std::string name = text.substr(open + 1, close - open - 1);
        const std::optional<std::string> included = m_resolve(name);
        if (!included)
            fail(where, "cannot find included file " + name);
        file(name, *included, depth + 1);
    }

    void expand(const RcToken& t, std::vector<RcToken>& out, int depth)
    {
        const auto found = t.kind == RcToken::Name ? m_defines.find(t.text) : m_defines.end();
        if (found == m_defines.end() || depth > maxExpansionDepth) {
            out.push_back(t);
            return;
        }
        for (RcToken replacement : found->second) {
            replacement.where = t.where;
            expand(replacement, out, depth + 1);
        }
    }

    const RcIncludeResolver& m_resolve;
    std::map<std::string, std::vector<RcToken>> m_defines;
    std::vector<RcToken> m_tokens;
};

} // namespace

std::vector<RcToken> preprocessResourceScript(const std::string& name, const std::string& text,
                                              const RcIncludeResolver& resolve)
{
    Preprocessor pre(resolve);
    pre.file(name, text, 0);
    return pre.take();
}

} // namespace afx
