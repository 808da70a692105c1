// The recent-file list and its profile entries.
#include "recentfiles.h"

#include <algorithm>

#include "profile.h"

namespace {

// Keeps a vector of paths, newest first, without duplicates and cut to maxFiles, and carries it to
// and from numbered entries in one profile section. ReadList replaces the list, Add reorders it,
// and WriteList stores it without changing it.
const char section[] = "Recent File List";

std::string entryName(UINT index)
{
    return "File" + std::to_string(index + 1);
}

} // namespace

void CRecentFileList::Add(const std::string& pathName)
{
    // Removing the path first makes a known one move up instead of appearing twice: with a, b, c
    // listed, adding c gives c, a, b.
    m_files.erase(std::remove(m_files.begin(), m_files.end(), pathName), m_files.end());
    m_files.insert(m_files.begin(), pathName);
    if (m_files.size() > maxFiles)
        m_files.resize(maxFiles);
}

void CRecentFileList::ReadList(const afx::ProfileFile& profile)
{
    m_files.clear();
    for (UINT i = 0; i < maxFiles; ++i) {
        const std::optional<std::string> path = profile.get(section, entryName(i));
        if (path && !path->empty() && std::find(m_files.begin(), m_files.end(), *path) == m_files.end())
            m_files.push_back(*path);
    }
}

void CRecentFileList::WriteList(afx::ProfileFile& profile) const
{
    UINT written = 0;
    for (const std::string& path : m_files)
        if (profile.set(section, entryName(written), path))
            ++written;
    // A path not written leaves a number free that an older entry still holds.
    for (UINT i = written; i < maxFiles; ++i)
        profile.remove(section, entryName(i));
}
