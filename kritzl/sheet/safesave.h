// Writing a whole file so that a failure never costs the old contents, and
// appending to one; both report what went wrong instead of pretending.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kritzl {

enum class SaveStatus {
    ok,
    openFailed,   // the file (or its temporary neighbour) could not be created
    writeFailed,
    diskFull,
    closeFailed,
};

// Replaces the contents of `name` with `bytes`. A regular file (or a missing
// one) is written to a temporary file in the same directory and renamed over
// the old one only after everything reached the disk; the old permission bits
// are kept, and so are owner and group where the user may set them. A file
// that cannot be opened for writing is left alone (openFailed). The renamed
// file is a new one: other hard links keep the old contents. A symbolic link
// is followed to its target; a loop of links fails to open and stays as it
// is. Anything that is not a regular file (a pipe, a device) is written in
// place.
SaveStatus saveFile(const char* name, std::string_view bytes);

// Adds `bytes` after the last byte of `name`, creating it when missing. When
// any step fails, the close included, a regular file is cut back to its old
// length, and a file this append created is removed again.
SaveStatus appendFile(const char* name, std::string_view bytes);

// All of `bytes` written to the open fd, synced when it is a regular file,
// and fd closed in any case. Async-signal-safe: it calls nothing but write,
// fstat, fsync and close (through fileOps).
SaveStatus writeAndClose(int fd, std::string_view bytes);

// Why a save or an append failed, in plain German (UTF-8), to be translated
// where it is shown; empty for SaveStatus::ok. Each caller frames it for its
// own place.
const char* saveFailureReason(SaveStatus status);

// The system calls behind both operations; tests swap in failing ones.
struct FileOps {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
};
extern FileOps fileOps;
extern const FileOps systemFileOps;

}  // namespace kritzl
