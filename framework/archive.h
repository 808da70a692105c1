// CFile and CArchive: an open document file and the direction, storing or
// loading, in which a document is serialized through it.
#pragma once

#include "cstring.h"
#include "types.h"

class CFile {
public:
    CFile(int fd, const char* pathName) : m_fd(fd), m_strFileName(pathName) {}
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    const CString& GetFilePath() const { return m_strFileName; }
    // Closes the file; the error number of a failed close, else 0.
    int Close();

private:
    int m_fd;
    CString m_strFileName;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* pFile, UINT nMode) : m_pFile(pFile), m_nMode(nMode) {}

    BOOL IsStoring() const { return (m_nMode & load) == 0 ? TRUE : FALSE; }
    BOOL IsLoading() const { return (m_nMode & load) != 0 ? TRUE : FALSE; }
    CFile* GetFile() const { return m_pFile; }

private:
    CFile* m_pFile;
    UINT m_nMode;
};
