// The two colours an image is drawn in.
#pragma once
#include <cstdint>

namespace kritzl {

struct Rgb {
    std::uint8_t red, green, blue;
};

// The text screen's light gray on black, or black ink on white paper.
enum class Palette { screen, paper };

struct Colors {
    Rgb ink;
    Rgb background;
};

constexpr Colors colorsOf(Palette palette) {
    constexpr Rgb black{0, 0, 0}, lightGray{0xAA, 0xAA, 0xAA}, white{0xFF, 0xFF, 0xFF};
    return palette == Palette::screen ? Colors{lightGray, black} : Colors{black, white};
}

}  // namespace kritzl
