// Opening document files the way the old system did, with its sharing
// rules, and turning the system's errors into the framework's messages.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "archive.h"

namespace afx {

enum class FileError { notFound, accessDenied, diskFull, generic, other };

struct OpenedFile {
    std::unique_ptr<CFile> file; // null on failure
    int error = 0;               // the system's error number then
};

// Others may read the file but not write it while it is open.
OpenedFile openForReading(const std::string& path);
// Created or truncated, for exclusive use.
OpenedFile openForWriting(const std::string& path);

// An existing file that may be read and written, and whose mode lets
// someone write it at all: a file without any write bit stays read-only
// even where the user could override that.
bool isWritableFile(const std::string& path);

FileError classifyFileError(int error);
// The string id of the message for an error while loading or saving.
UINT fileErrorMessage(FileError error, bool saving);
// Shows that message, with the path for %1.
void reportFileError(int error, const std::string& path, bool saving);

} // namespace afx

// Test seam: asked about each file the moment a save has created or opened
// it; a nonzero error number then fails the save as if the system had
// refused the file. Empty while the real thing runs.
using AfxSaveFaultHandler = std::function<int(const std::string& path)>;
void AfxSetSaveFaultHandler(AfxSaveFaultHandler handler);
