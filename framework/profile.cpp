// Reading and writing the profile file line by line.
#include "profile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace afx {

// Holds a profile as a list of lines, each with its own ending, so that lines nobody changes are
// written back byte for byte. parse splits the text and text joins it again; get, set and remove
// look up a section header first and then a key below it. save writes a temporary file and renames
// it over the old one. Its writes and syncs go through these two pointers, so that other functions
// can stand in for the system calls.
ProfileWriteCall profileWrite = ::write;
ProfileSyncCall profileSync = ::fsync;

namespace {

namespace fs = std::filesystem;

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
    // The sizes are compared first, since equal would otherwise read past the end of a shorter b.
    // The casts are needed because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The name of a "[name]" line; nothing for any other line.
std::optional<std::string> sectionName(const std::string& line)
{
    const std::string t = trim(line);
    // The size test comes first because front and back need a text that is not empty.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return std::nullopt;
    return trim(t.substr(1, t.size() - 2));
}

std::optional<std::string> keyOf(const std::string& line)
{
    // The first equals sign divides the line: "a=b=c" has the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == none)
        return std::nullopt;
    return trim(line.substr(0, equals));
}

// Where the profile's bytes go: renaming over a link would cut it off from
// the file it stands for. Nothing for a link that leads nowhere.
std::optional<std::string> linkTarget(const std::string& path)
{
    std::error_code error;
    // A path that does not exist yet is no link and is returned as it is, so a new profile can be
    // created.
    if (!fs::is_symlink(path, error))
        return path;
    const fs::path target = fs::canonical(path, error);
    if (error)
        return std::nullopt;
    return target.string();
}

// The old file's permission bits, or what a new file would get.
mode_t modeFor(const std::string& path)
{
    struct stat old;
    if (stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop goes on with the rest.
        const ssize_t written = profileWrite(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure, or the loop might never end.
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename itself lasts through a crash only once the directory is synced.
// The file is in place by then, so a directory that cannot be synced fails
// nothing.
void syncDirectory(const std::string& path)
{
    const std::string dir = fs::path(path).parent_path().string();
    // A bare file name has no parent path, and its directory is the current one.
    const int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    profileSync(fd);
    close(fd);
}

// Only a complete, synced copy replaces the file.
bool replaceFile(const std::string& path, std::string_view bytes)
{
    // The copy lies beside the target because rename cannot cross file systems. mkstemp replaces
    // the six X in place, so temp then holds the real name.
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    // mkstemp creates the file for its owner alone, so the mode has to be set.
    bool done = fchmod(fd, modeFor(path)) == 0 && writeAll(fd, bytes) && profileSync(fd) == 0;
    // close stands first so that it runs even when an earlier step failed.
    done = close(fd) == 0 && done;
    done = done && rename(temp.c_str(), path.c_str()) == 0;
    if (!done) {
        unlink(temp.c_str());
        return false;
    }
    syncDirectory(path);
    return true;
}

} // namespace

ProfileFile ProfileFile::load(const std::string& path)
{
    // A file that cannot be opened gives an empty profile, not an error. Binary mode keeps the
    // line endings as they are.
    std::ifstream in(path, std::ios::binary);
    return parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

ProfileFile ProfileFile::parse(std::string_view text)
{
    ProfileFile file;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        Line line{std::string(text.substr(0, lf)), lf == none ? "" : "\n"};
        // "a=1\r\nb" gives "a=1" with the ending "\r\n" and "b" with none. A CR without an LF
        // after it stays in the text.
        if (lf != none && !line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.end = "\r\n";
        }
        file.m_lines.push_back(std::move(line));
        text.remove_prefix(lf == none ? text.size() : lf + 1);
    }
    // Lines added later take the ending of the first line.
    if (!file.m_lines.empty() && !file.m_lines.front().end.empty())
        file.m_newline = file.m_lines.front().end;
    return file;
}

std::string ProfileFile::text() const
{
    std::string text;
    for (const Line& line : m_lines)
        text += line.text + line.end;
    return text;
}

bool ProfileFile::save(const std::string& path) const
{
    const std::optional<std::string> target = linkTarget(path);
    if (!target)
        return false;
    std::error_code ignored;
    // A failure here shows up in replaceFile, which then cannot create its temporary file.
    fs::create_directories(fs::path(*target).parent_path(), ignored);
    return replaceFile(*target, text());
}

std::size_t ProfileFile::findSection(const std::string& section) const
{
    // Of several sections with the same name only the first is found; findKey treats repeated keys
    // the same way.
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (const auto name = sectionName(m_lines[i].text); name && sameText(*name, section))
            return i;
    return none;
}

std::size_t ProfileFile::sectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < m_lines.size() && !sectionName(m_lines[i].text))
        ++i;
    return i;
}

std::size_t ProfileFile::findKey(std::size_t header, const std::string& key) const
{
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (const auto name = keyOf(m_lines[i].text); name && sameText(*name, key))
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
    const std::string& text = m_lines[line].text;
    // "key=" gives an empty string, a missing key gives nothing.
    return trim(text.substr(text.find('=') + 1));
}

bool ProfileFile::set(const std::string& section, const std::string& key, const std::string& value)
{
    // Such a value would not come back the same: a line feed would split the entry, and get trims
    // both ends. Nothing is changed then.
    if (value.find('\n') != none || trim(value) != value)
        return false;
    const std::string entry = key + "=" + value;
    std::size_t header = findSection(section);
    if (header == none) {
        // Sets the new section off with a blank line, unless the file is empty or already ends
        // with one.
        if (!m_lines.empty() && !trim(m_lines.back().text).empty())
            insertLine(m_lines.size(), "");
        insertLine(m_lines.size(), "[" + section + "]");
        insertLine(m_lines.size(), entry);
        return true;
    }
    if (const std::size_t line = findKey(header, key); line != none) {
        // Only the text changes; the line keeps its ending.
        m_lines[line].text = entry;
        return true;
    }
    // After the section's last key, before any blank lines that end it
    std::size_t at = sectionEnd(header);
    while (at > header + 1 && trim(m_lines[at - 1].text).empty())
        --at;
    insertLine(at, entry);
    return true;
}

void ProfileFile::remove(const std::string& section, const std::string& key)
{
    const std::size_t header = findSection(section);
    // findKey must not be given none: adding one wraps it to zero, and the search would run
    // through the lines above the first section.
    const std::size_t line = header != none ? findKey(header, key) : none;
    if (line != none)
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(line));
}

void ProfileFile::insertLine(std::size_t at, std::string text)
{
    // Only a last line can lack an ending; without one the new text would run on in the same line.
    if (at > 0 && m_lines[at - 1].end.empty()) {
        // A CR of the line's own must not pass for half of its ending.
        Line& before = m_lines[at - 1];
        // "a=1\r" gets "\r\n", so that parse takes off one CR and finds the other still in the
        // text.
        before.end = !before.text.empty() && before.text.back() == '\r' ? "\r\n" : m_newline;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), m_newline});
}

} // namespace afx
