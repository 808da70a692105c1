// The program's resources: its resource script and the files it names, built
// into the program, read once on first use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rcscript.h"

struct AfxResourceFile {
    const char* name; // as the script names it, with forward slashes
    const unsigned char* data;
    std::size_t size;
};

struct AfxResourceFileSet {
    const AfxResourceFile* files;
    std::size_t count;
};

// The program's files, first of all its resource script; the program's build
// generates this function (framework_add_resources in CMake).
AfxResourceFileSet AfxAppResourceFiles();
// The layer's own standard strings and identifiers.
AfxResourceFileSet AfxStdResourceFiles();

// The parsed resources; a fault in the script is reported and leaves them empty.
const afx::RcScript& AfxGetResources();
// The bytes of a file the script names (the icon), from the program's files.
std::optional<std::string> AfxFindResourceFile(const std::string& name);
