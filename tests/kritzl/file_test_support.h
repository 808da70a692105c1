// Test support for the file dialogs and the file menu: a directory to work in
// (the prompt lists the current directory and the file menu opens names
// relative to it), file contents, streams that hold given bytes, and writes
// that fail for the save seam.
#pragma once
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <dirent.h>

#include "safesave.h"
#include "temp_dir.h"

namespace kritzl::test {

// The directory of a test that may swap in failing system calls behind
// fileOps: the system's own are back when the test ends.
class FileWorkspace : public TempDir {
public:
    FileWorkspace() : TempDir(enter) {}
    ~FileWorkspace() { fileOps = systemFileOps; }
    FileWorkspace(const FileWorkspace&) = delete;
    FileWorkspace& operator=(const FileWorkspace&) = delete;
};

inline void writeFile(const std::string& name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Stand-ins for write(2) behind fileOps: an I/O error, a full disk.
inline ssize_t failingWrite(int, const void*, size_t) {
    errno = EIO;
    return -1;
}

inline ssize_t diskFullWrite(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// An open stream, at its start, holding exactly these bytes.
inline File fileHolding(const std::string& bytes) {
    File file(std::tmpfile(), std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    return file;
}

// What is left to read in the stream.
inline std::string restOf(std::FILE* file) {
    std::string rest;
    for (int c; (c = std::fgetc(file)) != EOF;) rest += char(c);
    return rest;
}

// Everything a stream holds, from its start.
inline std::string contentsOf(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    return restOf(file);
}

// The names of the current directory in the order the directory gives them.
inline std::vector<std::string> directoryOrder() {
    std::vector<std::string> names;
    DIR* dir = opendir(".");
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    return names;
}

}  // namespace kritzl::test
