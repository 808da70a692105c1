// The private profile (INI) file: sections and keys found without regard to
// case, everything else in the file kept as it was, nothing escaped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace afx {

class ProfileFile {
public:
    // A missing or unreadable file reads as empty.
    static ProfileFile load(const std::string& path);
    // Lines end at LF; a CR right before it belongs to the ending, and each
    // line is written back with the ending it was read with.
    static ProfileFile parse(std::string_view text);
    std::string text() const;

    // Writes a temporary neighbour and renames it over the file, so that a
    // failure leaves the old file as it was; a link is followed to its file.
    // Creates the directory if needed; false if the file cannot be written.
    bool save(const std::string& path) const;

    std::optional<std::string> get(const std::string& section, const std::string& key) const;
    // False, and nothing changes, for a value that would not read back as
    // it is: one holding a line feed, or with blanks or a CR at either end.
    bool set(const std::string& section, const std::string& key, const std::string& value);
    // Takes the key's line out, if the section has one.
    void remove(const std::string& section, const std::string& key);

private:
    struct Line {
        std::string text;
        std::string end; // "\n", "\r\n", or nothing on an unended last line
    };

    // Index of the section's header line, or npos.
    std::size_t findSection(const std::string& section) const;
    // Index of the key's line in the section starting after header, or npos.
    std::size_t findKey(std::size_t header, const std::string& key) const;
    std::size_t sectionEnd(std::size_t header) const;
    void insertLine(std::size_t at, std::string text);

    std::vector<Line> m_lines;
    std::string m_newline = "\n"; // for added lines: the file's own ending
};

// The write(2) behind save; tests put a failing one in its place.
using ProfileWriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
extern ProfileWriteCall profileWrite;
// The fsync(2) behind save, of the new file and then of its directory; tests
// watch what it syncs.
using ProfileSyncCall = int (*)(int fd);
extern ProfileSyncCall profileSync;

} // namespace afx
