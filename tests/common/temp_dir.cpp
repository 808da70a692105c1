// The test directory: made with mkdtemp, removed recursively.
#include "temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace kritzl::test {

namespace fs = std::filesystem;

TempDir::TempDir(Entry entry) {
    std::string pattern = (fs::temp_directory_path() / "kritzl-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in pattern itself, so the name to keep exists only after the
    // call succeeds.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    if (entry == enter) {
        previous = fs::current_path().string();
        fs::current_path(dir);
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    // previous is empty unless the constructor entered the directory. Going back comes before the
    // removal, so the process isn't left in a deleted directory; the error_code overloads report
    // failures without throwing from the destructor.
    if (!previous.empty()) fs::current_path(previous, ignored);
    fs::remove_all(dir, ignored);
}

std::string TempDir::file(const std::string& name) const {
    return dir + "/" + name;
}

std::string TempDir::write(const std::string& name, std::string_view bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the name is returned.
    std::ofstream(file(name), std::ios::binary) << bytes;
    return file(name);
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kritzl::test
