// The fewest bytes a terminal needs to go from one screen to the next when
// it rewrites only the cells that changed: their glyphs, the cheapest cursor
// movement to reach them (or rewriting a short unchanged gap instead), the
// colour changes they need, and the cursor put where it ends up.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kritzl::bench {

// A colour as the eye sees it, 0xRRGGBB.
using Rgb = std::uint32_t;

struct ShownCell {
    std::string glyph;  // UTF-8
    Rgb fg, bg;         // after reverse video is applied
    bool operator==(const ShownCell&) const = default;
};

struct Screen {
    int rows = 0, cols = 0;
    std::vector<ShownCell> cells;  // row by row
    int cursorRow = 0, cursorCol = 0;
    bool cursorVisible = true;
    const ShownCell& at(int r, int c) const { return cells[static_cast<std::size_t>(r * cols + c)]; }
};

// What the cheapest colour codes can name: the default pair and the palette.
struct Palette {
    Rgb defaultFg, defaultBg;
    Rgb indexed[256];
};

// The minimum for going from `before` to `after`, starting with the pen in
// the colours `pen` (the normal cells' colours, where a frugal program
// leaves it).
long changedCellBytes(const Screen& before, const Screen& after, const Palette& palette,
                      Rgb penFg, Rgb penBg);

}  // namespace kritzl::bench
