// Document files on the system: open modes, locks and error messages.
#include "docfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "msgbox.h"
#include "seam.h"
#include "stdres.h"

namespace afx {
namespace {

// Opens document files under advisory flock locks and turns system error numbers into messages.
// Both open functions return either a CFile that owns the locked descriptor, or a null file and
// the error number with the descriptor already closed. reportFileError takes such a number from
// error to kind through one table, and from kind to string id through another.
enum class FileError { notFound, accessDenied, diskFull, generic, other };

struct ErrorClass {
    int error;
    FileError kind;
};

// Error numbers without a row here, such as the EWOULDBLOCK of a lock held elsewhere, become
// FileError::other.
const ErrorClass errorClasses[] = {
    {ENOENT, FileError::notFound},      {ENOTDIR, FileError::notFound},
    {EACCES, FileError::accessDenied},  {EPERM, FileError::accessDenied},
    {EROFS, FileError::accessDenied},   {EISDIR, FileError::accessDenied},
    {ENOSPC, FileError::diskFull},      {EDQUOT, FileError::diskFull},
    {EMFILE, FileError::generic},       {ENFILE, FileError::generic},
    {EINVAL, FileError::generic},       {ENAMETOOLONG, FileError::generic},
    {EMLINK, FileError::generic},       {ESPIPE, FileError::generic},
    {EIO, FileError::generic},          {ENXIO, FileError::generic},
    {EFBIG, FileError::generic},
};

struct MessageIds {
    FileError kind;
    UINT loading;
    UINT saving;
};

const MessageIds messages[] = {
    {FileError::notFound, AFX_IDP_FILE_NOT_FOUND, AFX_IDP_FILE_NOT_FOUND},
    {FileError::accessDenied, AFX_IDP_FILE_READ_DENIED, AFX_IDP_FILE_WRITE_DENIED},
    {FileError::diskFull, AFX_IDP_FILE_DISKFULL, AFX_IDP_FILE_DISKFULL},
    {FileError::generic, AFX_IDP_FILE_READ_ERROR, AFX_IDP_FILE_WRITE_ERROR},
    {FileError::other, AFX_IDP_FAILED_TO_OPEN_DOC, AFX_IDP_FAILED_TO_SAVE_DOC},
};

// The error number arrives by value, read before this close can change errno.
OpenedFile failed(int fd, int error)
{
    if (fd >= 0)
        ::close(fd);
    return {nullptr, error};
}

int injectedSaveFault(const std::string& path)
{
    const AfxSaveFaultHandler& handler = afx::seam<AfxSaveFaultHandler>();
    return handler ? handler(path) : 0;
}

FileError classifyFileError(int error)
{
    for (const ErrorClass& c : errorClasses)
        if (c.error == error)
            return c.kind;
    return FileError::other;
}

// The string id of the message for an error while loading or saving.
UINT fileErrorMessage(FileError error, bool saving)
{
    for (const MessageIds& m : messages)
        if (m.kind == error)
            return saving ? m.saving : m.loading;
    // Reached only by a kind without a row in messages; all five have one.
    return saving ? AFX_IDP_FAILED_TO_SAVE_DOC : AFX_IDP_FAILED_TO_OPEN_DOC;
}

} // namespace

OpenedFile openForReading(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(fd, errno);
    struct stat info {};
    // Opening a directory with O_RDONLY succeeds, so it is turned away here; EISDIR then leads to
    // the access-denied message.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        return failed(fd, EISDIR);
    // LOCK_NB fails at once instead of waiting. Shared locks coexist, so other readers do not stop
    // this one, but an exclusive lock does.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        return failed(fd, errno);
    return {std::make_unique<CFile>(fd), 0};
}

// Truncated only once the lock is held, so that a file in use stays whole.
OpenedFile openForWriting(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(fd, errno);
    // The || keeps ftruncate from running when the lock is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(fd, 0) != 0)
        return failed(fd, errno);
    // Asked after the truncation, so an injected fault leaves an empty file behind.
    if (const int fault = injectedSaveFault(path); fault != 0)
        return failed(fd, fault);
    return {std::make_unique<CFile>(fd), 0};
}

bool isWritableFile(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Mode 0444 shares no bit with 0222, so the result is false before access is even asked.
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), R_OK | W_OK) == 0;
}

void reportFileError(int error, const std::string& path, bool saving)
{
    CString prompt;
    // EACCES while saving becomes accessDenied and then AFX_IDP_FILE_WRITE_DENIED; while loading
    // it ends at AFX_IDP_FILE_READ_DENIED.
    AfxFormatString1(prompt, fileErrorMessage(classifyFileError(error), saving), path.c_str());
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
}

} // namespace afx

void AfxSetSaveFaultHandler(AfxSaveFaultHandler handler)
{
    afx::seam<AfxSaveFaultHandler>() = std::move(handler);
}
