// Strokes joined into as few path segments as draw them: strokes of one
// line that continue each other become one, and two that end at the same
// corner one polyline, so that the corner is joined and not notched.
#pragma once
#include <string>
#include <vector>

#include "linestrokes.h"

namespace kritzl {

// SVG path data ("M5 10h30v40h-30z..."), in a fixed order for the same
// strokes; a closed outline ends in "z".
std::string pathData(std::vector<Segment> strokes);

}  // namespace kritzl
