// The recent-file list: up to four full paths, most recent first, kept in
// the profile file under "Recent File List" as File1 to File4.
#pragma once

#include <string>
#include <vector>

#include "types.h"

namespace afx {
class ProfileFile;
}

class CRecentFileList {
public:
    static constexpr UINT maxFiles = 4;

    // Moves the path to the top, dropping the oldest entry beyond four.
    void Add(const std::string& pathName);
    UINT GetSize() const { return static_cast<UINT>(m_files.size()); }
    const std::string& operator[](UINT index) const { return m_files[index]; }

    void ReadList(const afx::ProfileFile& profile);
    // Writes every entry the list has, in order, skipping the paths the
    // file cannot hold exactly, which stay listed for this run only; the
    // file's entries numbered past the written ones go, other keys stay.
    void WriteList(afx::ProfileFile& profile) const;

private:
    std::vector<std::string> m_files;
};
