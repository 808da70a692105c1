// Opening document files with sharing rules: a file being read may be read
// by others but not written, a file being written is used by nobody else;
// and the message each of the system's errors becomes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "archive.h"

namespace afx {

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

// Shows the message for the system's error number while loading or saving,
// with the path for %1.
void reportFileError(int error, const std::string& path, bool saving);

} // namespace afx

// Test seam: asked about each file the moment a save has created or opened
// it; a nonzero error number then fails the save as if the system had
// refused the file. Empty while the real thing runs.
using AfxSaveFaultHandler = std::function<int(const std::string& path)>;
void AfxSetSaveFaultHandler(AfxSaveFaultHandler handler);
