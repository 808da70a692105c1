// The cells an image shows: the used rows and columns.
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

}  // namespace kritzl
