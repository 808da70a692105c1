// Reading and writing the profile file line by line.
#include "profile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace afx {
namespace {

constexpr std::size_t none = std::string::npos;

std::string trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == none)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool sameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The name of a "[name]" line; nothing for any other line.
std::optional<std::string> sectionName(const std::string& line)
{
    const std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return std::nullopt;
    return trim(t.substr(1, t.size() - 2));
}

std::optional<std::string> keyOf(const std::string& line)
{
    const std::size_t equals = line.find('=');
    if (equals == none)
        return std::nullopt;
    return trim(line.substr(0, equals));
}

} // namespace

ProfileFile ProfileFile::load(const std::string& path)
{
    ProfileFile file;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        file.m_lines.push_back(line);
    }
    return file;
}

bool ProfileFile::save(const std::string& path) const
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : m_lines)
        out << line << '\n';
    out.close();
    return !out.fail();
}

std::size_t ProfileFile::findSection(const std::string& section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (const auto name = sectionName(m_lines[i]); name && sameText(*name, section))
            return i;
    return none;
}

std::size_t ProfileFile::sectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < m_lines.size() && !sectionName(m_lines[i]))
        ++i;
    return i;
}

std::size_t ProfileFile::findKey(std::size_t header, const std::string& key) const
{
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (const auto name = keyOf(m_lines[i]); name && sameText(*name, key))
            return i;
    return none;
}

std::optional<std::string> ProfileFile::get(const std::string& section, const std::string& key) const
{
    const std::size_t header = findSection(section);
    if (header == none)
        return std::nullopt;
    const std::size_t line = findKey(header, key);
    if (line == none)
        return std::nullopt;
    return trim(m_lines[line].substr(m_lines[line].find('=') + 1));
}

void ProfileFile::set(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string entry = key + "=" + value;
    std::size_t header = findSection(section);
    if (header == none) {
        if (!m_lines.empty() && !trim(m_lines.back()).empty())
            m_lines.emplace_back();
        m_lines.push_back("[" + section + "]");
        m_lines.push_back(entry);
        return;
    }
    if (const std::size_t line = findKey(header, key); line != none) {
        m_lines[line] = entry;
        return;
    }
    // After the section's last key, before any blank lines that end it
    std::size_t at = sectionEnd(header);
    while (at > header + 1 && trim(m_lines[at - 1]).empty())
        --at;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

} // namespace afx
