// The resource script's preprocessor and tokenizer: #include, #define of a
// name as a value, #pragma lines ignored; any other directive is a fault.
// A defined value is expanded once, where it is defined, and is bounded in
// length, and what includes and expansions produce altogether is bounded in
// tokens, what includes read in bytes, and includes in number, so no text
// makes the reader recurse, grow or run without limit.
#include "rctokens.h"

#include <cctype>
#include <cstring>
#include <map>
#include <sstream>

namespace afx {
namespace {

constexpr int maxIncludeDepth = 16;
constexpr std::size_t maxDefineTokens = 64;
// Over two hundred times what mox's script makes with its includes; a few
// megabytes of tokens at most.
constexpr std::size_t maxScriptTokens = 100000;
// Text that makes no tokens, comments above all, costs time alone: a long
// header included again and again, or a chain of headers each including the
// next ten times, is read anew each time. mox's script reads some 7 KB
// through its includes.
constexpr std::size_t maxIncludedBytes = std::size_t{1} << 20;
// Each include costs a lookup of its own, even of an empty file. mox's script
// includes four files.
constexpr int maxIncludes = 1000;

[[noreturn]] void fail(const std::string& where, const std::string& what)
{
    throw RcError(where + ": " + what);
}

// Script texts are in the Windows code page 1252: Latin-1, but for the
// typographic characters at 0x80-0x9F, five of which are no character at all
// (0 here).
constexpr char16_t cp1252From80To9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char32_t codePage1252(unsigned char c, const std::string& where)
{
    if (c < 0x80 || c >= 0xA0)
        return c;
    if (cp1252From80To9F[c - 0x80] == 0) {
        static const char hex[] = "0123456789ABCDEF";
        fail(where, std::string("byte 0x") + hex[c >> 4] + hex[c & 0xF] + " is no character of code page 1252");
    }
    return cp1252From80To9F[c - 0x80];
}

// Blanks out comments, keeping newlines and string literals.
std::string stripComments(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            const std::size_t end = text.find_first_of("\"\n", i + 1);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
            out.append(text, i, stop - i);
            i = stop - 1;
        } else if (text.compare(i, 2, "//") == 0) {
            i = std::min(text.find('\n', i), text.size()) - 1;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(text.find("*/", i + 2), text.size());
            for (std::size_t j = i; j < end; ++j)
                if (text[j] == '\n')
                    out += '\n';
            out += ' ';
            i = end + 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

int digitValue(char c)
{
    if (std::isdigit(static_cast<unsigned char>(c)))
        return c - '0';
    if (std::isxdigit(static_cast<unsigned char>(c)))
        return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    return 99;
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
    bool more() const { return m_pos < m_line.size(); }
    unsigned char current() const { return static_cast<unsigned char>(m_line[m_pos]); }

    RcToken next()
    {
        while (more() && std::isspace(current()))
            ++m_pos;
        RcToken t;
        t.where = m_where;
        if (!more())
            return t;
        if (std::isdigit(current()))
            return number(t);
        if (std::isalpha(current()) || current() == '_')
            return name(t);
        if (current() == '"')
            return string(t);
        t.kind = RcToken::Punct;
        t.text = std::string(1, m_line[m_pos++]);
        return t;
    }

    // Decimal, or hexadecimal after 0x; a leading zero makes no octal number.
    RcToken number(RcToken& t)
    {
        const bool hex = m_line.compare(m_pos, 2, "0x") == 0 || m_line.compare(m_pos, 2, "0X") == 0;
        const int base = hex ? 16 : 10;
        m_pos += hex ? 2 : 0;
        const std::size_t start = m_pos;
        while (more() && digitValue(m_line[m_pos]) < base)
            ++m_pos;
        if (m_pos == start || m_pos - start > 10)
            fail(m_where, "bad number");
        t.value = static_cast<long>(std::stoul(m_line.substr(start, m_pos - start), nullptr, base));
        while (more() && std::strchr("lLuU", m_line[m_pos]) != nullptr)
            ++m_pos;
        t.kind = RcToken::Number;
        return t;
    }

    RcToken name(RcToken& t)
    {
        const std::size_t start = m_pos;
        while (more() && (std::isalnum(current()) || current() == '_'))
            ++m_pos;
        t.kind = RcToken::Name;
        t.text = m_line.substr(start, m_pos - start);
        return t;
    }

    // A doubled quote stands for one; backslash escapes as in C.
    RcToken string(RcToken& t)
    {
        t.kind = RcToken::String;
        ++m_pos;
        for (;;) {
            if (!more())
                fail(m_where, "unterminated string");
            const char c = m_line[m_pos++];
            if (c == '"' && more() && m_line[m_pos] == '"')
                ++m_pos;
            else if (c == '"')
                return t;
            appendUtf8(t.text, codePage1252(c == '\\' ? escape() : static_cast<unsigned char>(c), m_where));
        }
    }

    unsigned char escape()
    {
        if (!more())
            fail(m_where, "unterminated string");
        const char c = m_line[m_pos++];
        if (c == 'n')
            return '\n';
        if (c == 't')
            return '\t';
        if (c == 'x')
            return digits(16, 2);
        if (c >= '0' && c <= '7') {
            --m_pos;
            return digits(8, 3);
        }
        return static_cast<unsigned char>(c);
    }

    unsigned char digits(int base, int maxCount)
    {
        int value = 0;
        for (int n = 0; n < maxCount && more() && digitValue(m_line[m_pos]) < base; ++n)
            value = value * base + digitValue(m_line[m_pos++]);
        return static_cast<unsigned char>(value);
    }

    const std::string& m_line;
    std::string m_where;
    std::size_t m_pos = 0;
};

class Preprocessor {
public:
    explicit Preprocessor(const RcIncludeResolver& resolve) : m_resolve(resolve) {}

    void file(const std::string& name, const std::string& text, int depth)
    {
        std::istringstream lines(stripComments(text));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            const std::string where = name + "(" + std::to_string(number) + ")";
            if (depth == 0)
                m_lastLine = where;
            const std::size_t first = line.find_first_not_of(" \t\r");
            if (first != std::string::npos && line[first] == '#')
                directive(line.substr(first + 1), where, depth);
            else
                expandInto(LineLexer(line, where).all(), m_tokens, maxScriptTokens,
                           "the script makes more than " + std::to_string(maxScriptTokens) +
                               " tokens with its includes and defines");
        }
    }

    // The end of the script is at the last line of its own file.
    std::vector<RcToken> take(const std::string& name)
    {
        RcToken end;
        end.where = (m_lastLine.empty() ? name + "(1)" : m_lastLine) + ": end of script";
        m_tokens.push_back(end);
        return std::move(m_tokens);
    }

private:
    void directive(const std::string& text, const std::string& where, int depth)
    {
        const std::vector<RcToken> tokens = LineLexer(text, where).all();
        const std::string keyword = tokens.empty() ? "" : tokens.front().text;
        if (keyword == "define")
            define(tokens, where);
        else if (keyword == "include")
            include(text, where, depth);
        else if (keyword != "pragma")
            fail(where, "unknown directive #" + keyword);
    }

    void define(const std::vector<RcToken>& tokens, const std::string& where)
    {
        if (tokens.size() < 2 || tokens[1].kind != RcToken::Name)
            fail(where, "#define needs a name");
        std::vector<RcToken> value;
        expandInto(std::vector<RcToken>(tokens.begin() + 2, tokens.end()), value, maxDefineTokens,
                   "the value of " + tokens[1].text + " is too long");
        m_defines[tokens[1].text] = std::move(value);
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
        if (depth + 1 > maxIncludeDepth)
            fail(where, "includes nested too deeply");
        if (++m_includes > maxIncludes)
            fail(where, "the script includes more than " + std::to_string(maxIncludes) + " files");
        m_includedBytes += included->size();
        if (m_includedBytes > maxIncludedBytes)
            fail(where, "the script reads more than " + std::to_string(maxIncludedBytes) + " bytes through its includes");
        file(name, *included, depth + 1);
    }

    // Defined values are already expanded, so one lookup per name does it.
    // Fails, saying tooMany, at the token that would make out longer than limit.
    void expandInto(const std::vector<RcToken>& tokens, std::vector<RcToken>& out, std::size_t limit,
                    const std::string& tooMany) const
    {
        for (const RcToken& t : tokens) {
            const auto found = t.kind == RcToken::Name ? m_defines.find(t.text) : m_defines.end();
            if (out.size() + (found == m_defines.end() ? 1 : found->second.size()) > limit)
                fail(t.where, tooMany);
            if (found == m_defines.end()) {
                out.push_back(t);
                continue;
            }
            for (RcToken replacement : found->second) {
                replacement.where = t.where;
                out.push_back(std::move(replacement));
            }
        }
    }

    const RcIncludeResolver& m_resolve;
    std::map<std::string, std::vector<RcToken>> m_defines;
    std::vector<RcToken> m_tokens;
    std::string m_lastLine; // where the script's own file ends
    int m_includes = 0;
    std::size_t m_includedBytes = 0;
};

} // namespace

std::vector<RcToken> preprocessResourceScript(const std::string& name, const std::string& text,
                                              const RcIncludeResolver& resolve)
{
    Preprocessor pre(resolve);
    pre.file(name, text, 0);
    return pre.take(name);
}

} // namespace afx
