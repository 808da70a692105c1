// Decoding through libpng's simplified reader, which does its own checks
// of every chunk's CRC and of the compressed data.
#include "png_decode.h"

#include <png.h>

namespace kritzl::test {

// Turns PNG bytes into plain RGB triples that tests read by coordinates, and separately walks the
// raw chunk list. Both accessors find a pixel at (y * width + x) * 3, so x and y must lie inside a
// successfully decoded image.
std::uint32_t DecodedPng::pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return static_cast<std::uint32_t>(rgb[at] << 16 | rgb[at + 1] << 8 | rgb[at + 2]);
}

int DecodedPng::gray(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return (rgb[at] + rgb[at + 1] + rgb[at + 2]) / 3;
}

DecodedPng decodePng(const std::string& bytes) {
    DecodedPng decoded;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return decoded;
    // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on it; it also makes libpng
    // expand palette images to three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return decoded;
    }
    decoded.ok = true;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    return decoded;
}

std::vector<std::string> chunkNames(const std::string& bytes) {
    std::vector<std::string> names;
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) return names;
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(bytes[at + i]);
        names.push_back(bytes.substr(at + 4, 4));
        // Length, name and CRC take 4 bytes each beside the data: IHDR with its 13 data bytes
        // leads from 8 to 33.
        at += 12 + length;
    }
    return names;
}

}  // namespace kritzl::test
