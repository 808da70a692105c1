// The private profile (INI) file: sections and keys found without regard to
// case, everything else in the file kept as it was, nothing escaped.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace afx {

class ProfileFile {
public:
    // A missing or unreadable file reads as empty.
    static ProfileFile load(const std::string& path);
    // Creates the directory if needed; false if the file cannot be written.
    bool save(const std::string& path) const;

    std::optional<std::string> get(const std::string& section, const std::string& key) const;
    void set(const std::string& section, const std::string& key, const std::string& value);

private:
    // Index of the section's header line, or npos.
    std::size_t findSection(const std::string& section) const;
    // Index of the key's line in the section starting after header, or npos.
    std::size_t findKey(std::size_t header, const std::string& key) const;
    std::size_t sectionEnd(std::size_t header) const;

    std::vector<std::string> m_lines;
};

} // namespace afx
