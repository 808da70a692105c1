// What the fuzz targets share: a stream over the input's bytes, and a stop
// that libFuzzer reports as a finding when a property does not hold.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace fuzz {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A read-only stream holding exactly these bytes.
inline File streamOf(std::string_view bytes) {
    static char nothing = 0;
    void* buffer = bytes.empty() ? &nothing : const_cast<char*>(bytes.data());
    File file(fmemopen(buffer, bytes.size(), "r"), std::fclose);
    if (!file) std::abort();
    return file;
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken property is a crash, so that libFuzzer keeps the input.
inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
