// What every image of a picture shares: the cells it shows and its colours.
#pragma once
#include <cstdint>

#include "sheet.h"

namespace kritzl {

// Rows 0 to the last row that holds anything but blanks, columns 0 to the
// last such column of any row; one blank cell for a blank picture, since an
// image cannot be empty.
struct ImageArea {
    int rows;
    int cols;
};
ImageArea imageArea(const Worksheet& ws);

struct Rgb {
    std::uint8_t red, green, blue;
};

// The text screen's light gray on black, or black ink on white paper.
enum class Palette { screen, paper };

struct Colors {
    Rgb ink;
    Rgb background;
};

Colors colorsOf(Palette palette);

}  // namespace kritzl
