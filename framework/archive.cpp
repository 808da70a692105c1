// Closing a document file.
#include "archive.h"

#include <cerrno>
#include <unistd.h>

// Closes the descriptor at most once; the destructor drops the error number Close returns.
CFile::~CFile()
{
    Close();
}

int CFile::Close()
{
    if (m_fd < 0)
        return 0;
    const int result = ::close(m_fd);
    m_fd = -1;
    return result == 0 ? 0 : errno;
}
