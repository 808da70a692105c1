// Saving without risking the old file: the new contents go to a temporary
// neighbour first, and only a complete, synced copy replaces the original.
#include "safesave.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "language.h"

namespace kritzl {

const FileOps systemFileOps = {::write, ::fsync, ::close};
FileOps fileOps = systemFileOps;

namespace {

constexpr int maxLinkHops = 40;  // the kernel's own limit for a path

SaveStatus fromErrno(SaveStatus otherwise) {
    return errno == ENOSPC || errno == EDQUOT ? SaveStatus::diskFull : otherwise;
}

// "dir/" for "dir/name", "" for a name in the current directory.
std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Replacing a symbolic link by a plain file would cut it off from the file
// it stands for, so the save goes to the end of the chain.
std::string resolveTarget(const char* name) {
    std::string path = name;
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        std::array<char, 4096> link;
        ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || length == static_cast<ssize_t>(link.size())) break;
        std::string next(link.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : directoryOf(path) + next;
    }
    return path;
}

bool isRegular(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

mode_t newFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

SaveStatus writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = fileOps.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return fromErrno(SaveStatus::writeFailed);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return SaveStatus::ok;
}

// A regular file is synced so that a full disk or an I/O error shows up
// here and not after the rename.
SaveStatus writeSynced(int fd, std::string_view bytes) {
    SaveStatus status = writeAll(fd, bytes);
    if (status == SaveStatus::ok && isRegular(fd) && fileOps.fsync(fd) != 0)
        status = fromErrno(SaveStatus::writeFailed);
    return status;
}

SaveStatus closeChecked(int fd, SaveStatus status) {
    int closed = fileOps.close(fd);
    if (status == SaveStatus::ok && closed != 0) return fromErrno(SaveStatus::closeFailed);
    return status;
}

// O_NONBLOCK only for the open itself: a pipe nobody reads then fails at
// once instead of hanging the editor.
int openForWriting(const char* path, int flags) {
    int fd = open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK | flags, 0666);
    if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

SaveStatus writeInPlace(const std::string& target, std::string_view bytes) {
    int fd = openForWriting(target.c_str(), O_TRUNC);
    if (fd < 0) return fromErrno(SaveStatus::openFailed);
    return writeAndClose(fd, bytes);
}

void syncDirectory(const std::string& target) {
    std::string dir = directoryOf(target);
    int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The new file takes the old one's owner and group before its mode, since a
// change of owner may clear the set-id bits. Only root may give a file away:
// anyone else who saves another user's (writable) file becomes its owner.
bool takeOwner(int fd, const struct stat* old) {
    return !old || fchown(fd, old->st_uid, old->st_gid) == 0 || errno == EPERM;
}

// A rename would replace a file the user may not write, so the file itself
// must open for writing first.
bool mayWrite(const std::string& target) {
    int fd = openForWriting(target.c_str(), 0);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// created tells whether this open made the file, so that a failure can
// take it away again.
int openForAppending(const std::string& target, bool& created) {
    created = false;
    int fd = openForWriting(target.c_str(), O_APPEND);
    if (fd >= 0 || errno != ENOENT) return fd;
    fd = openForWriting(target.c_str(), O_APPEND | O_CREAT | O_EXCL);
    created = fd >= 0;
    return fd;
}

bool sameFile(const std::string& path, const struct stat& known) {
    struct stat now;
    return stat(path.c_str(), &now) == 0 && now.st_dev == known.st_dev && now.st_ino == known.st_ino;
}

// Half a picture glued to the end would spoil the file for the next load,
// and an empty file the append made would be a name the user never had.
void undoAppend(int fd, const std::string& target, const struct stat& before, bool created) {
    if (fd >= 0 && ftruncate(fd, before.st_size) == 0) fsync(fd);
    if (created && sameFile(target, before)) unlink(target.c_str());
}

SaveStatus replaceFile(const std::string& target, std::string_view bytes, const struct stat* old) {
    std::string temp = directoryOf(target) + ".kritzl-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return fromErrno(SaveStatus::openFailed);
    SaveStatus status = SaveStatus::ok;
    if (!takeOwner(fd, old) || fchmod(fd, old ? old->st_mode & 07777 : newFileMode()) != 0)
        status = SaveStatus::writeFailed;
    if (status == SaveStatus::ok) status = writeSynced(fd, bytes);
    status = closeChecked(fd, status);
    if (status == SaveStatus::ok && rename(temp.c_str(), target.c_str()) != 0)
        status = fromErrno(SaveStatus::openFailed);
    if (status != SaveStatus::ok) {
        unlink(temp.c_str());
        return status;
    }
    syncDirectory(target);
    return status;
}

}  // namespace

SaveStatus writeAndClose(int fd, std::string_view bytes) {
    return closeChecked(fd, writeSynced(fd, bytes));
}

SaveStatus saveFile(const char* name, std::string_view bytes) {
    if (!*name) return SaveStatus::openFailed;
    std::string target = resolveTarget(name);
    struct stat old;
    if (stat(target.c_str(), &old) != 0) {
        // Only a missing file may be created; a link loop is not one.
        if (errno != ENOENT) return SaveStatus::openFailed;
        return replaceFile(target, bytes, nullptr);
    }
    if (!S_ISREG(old.st_mode)) return writeInPlace(target, bytes);
    if (!mayWrite(target)) return SaveStatus::openFailed;
    return replaceFile(target, bytes, &old);
}

SaveStatus appendFile(const char* name, std::string_view bytes) {
    if (!*name) return SaveStatus::openFailed;
    std::string target = resolveTarget(name);
    bool created = false;
    int fd = openForAppending(target, created);
    if (fd < 0) return fromErrno(SaveStatus::openFailed);
    struct stat before;
    if (fstat(fd, &before) != 0 || !S_ISREG(before.st_mode))
        return writeAndClose(fd, bytes);
    // A failed close takes its descriptor along; the spare one still cuts back.
    int spare = dup(fd);
    SaveStatus status = spare < 0 ? fromErrno(SaveStatus::openFailed) : writeSynced(fd, bytes);
    status = closeChecked(fd, status);
    if (status != SaveStatus::ok) undoAppend(spare, target, before, created);
    if (spare >= 0) close(spare);
    return status;
}

const char* saveFailureReason(SaveStatus status) {
    constexpr std::array<const char*, 5> reasons = {
        "", N_("Öffnen fehlgeschlagen"), N_("Schreibfehler"), N_("Datenträger voll"), N_("Fehler beim Schließen"),
    };
    return reasons[static_cast<std::size_t>(status)];
}

}  // namespace kritzl
