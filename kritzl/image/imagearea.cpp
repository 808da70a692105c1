// The cells an image shows and the colours it is drawn in.
#include "imagearea.h"

#include <algorithm>

namespace kritzl {

ImageArea imageArea(const Worksheet& ws) {
    ImageArea area{1, 1};
    for (int row = 0; row <= ws.lastRow && row < sheetRows; ++row) {
        const int last = lastUsedCol(ws, row);
        if (last < 0) continue;
        area.rows = row + 1;
        area.cols = std::max(area.cols, last + 1);
    }
    return area;
}

Colors colorsOf(Palette palette) {
    constexpr Rgb black{0, 0, 0}, lightGray{0xAA, 0xAA, 0xAA}, white{0xFF, 0xFF, 0xFF};
    return palette == Palette::screen ? Colors{lightGray, black} : Colors{black, white};
}

}  // namespace kritzl
