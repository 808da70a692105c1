// Test support: a PNG file decoded by libpng into RGB pixels, and the
// names of its chunks as the file lists them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kritzl::test {

struct DecodedPng {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3, row by row

    std::uint32_t pixel(int x, int y) const;  // 0xRRGGBB
    // 0..255: the mean of the three channels.
    int gray(int x, int y) const;
};

DecodedPng decodePng(const std::string& bytes);
// "IHDR", "PLTE", ... in file order; empty when the signature is wrong.
std::vector<std::string> chunkNames(const std::string& bytes);

}  // namespace kritzl::test
