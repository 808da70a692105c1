// The line characters as strokes on a grid of cells: a single line one
// stroke through the cell's centre line, a double line two, and the
// corners, T pieces and crosses joined as their glyphs show them.
#pragma once
#include <cstdint>
#include <vector>

namespace kritzl {

// One cell's box in image units; a double line's two strokes lie
// doubleLineOffset from the centre line on either side.
constexpr int cellWidth = 10;
constexpr int cellHeight = 20;
constexpr int doubleLineOffset = 3;

struct Point {
    int x, y;
    auto operator<=>(const Point&) const = default;
};

// A horizontal or vertical stroke from `from` to `to`, from left to right or
// top to bottom.
struct Segment {
    Point from, to;
};

// Adds the strokes of the line character `code` in the cell at (row, col);
// adds nothing for any other code.
void addLineStrokes(std::uint8_t code, int row, int col, std::vector<Segment>& strokes);

}  // namespace kritzl
