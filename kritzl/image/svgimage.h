// A picture as a standalone SVG 1.1 image: each cell a fixed box, the line
// characters as joined strokes, the block characters as filled rectangles,
// the shades as rectangles at 25, 50 and 75 percent, and every other
// character as text in a monospace font on the cell grid.
#pragma once
#include <string>

#include "imagearea.h"
#include "palette.h"
#include "sheet.h"

namespace kritzl {

std::string pictureAsSvg(const Worksheet& ws, Palette palette);

}  // namespace kritzl
