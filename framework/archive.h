// CFile and CArchive: an open document file and the direction, storing or
// loading, in which a document is serialized through it.
#pragma once

#include "types.h"

class CFile {
public:
    explicit CFile(int fd) : m_fd(fd) {}
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Closes the file; the error number of a failed close, else 0.
    int Close();

private:
    int m_fd;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // No document of the programs here stores anything, so the archive
    // keeps only its direction, not the file.
    CArchive(CFile*, UINT nMode) : m_nMode(nMode) {}

    BOOL IsStoring() const { return (m_nMode & load) == 0 ? TRUE : FALSE; }

private:
    UINT m_nMode;
};
