// A fresh directory for one test, unit or end-to-end, removed with all it
// holds when the test is done; optionally the current directory meanwhile.
#pragma once
#include <string>
#include <string_view>

namespace kritzl::test {

class TempDir {
public:
    // enter: the directory is the current one until the object goes, for
    // code that works on names relative to it.
    enum Entry { stayOutside, enter };

    explicit TempDir(Entry entry = stayOutside);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return dir; }
    // The full name of a file in the directory.
    std::string file(const std::string& name) const;
    // Writes a file in the directory; returns its full name.
    std::string write(const std::string& name, std::string_view bytes) const;
    // A file's bytes; empty when it cannot be read.
    std::string read(const std::string& name) const;

private:
    std::string dir;
    std::string previous;  // the current directory before, when entered
};

}  // namespace kritzl::test
