// A picture as a PNG image in the glyphs of a console font: each cell its
// code's glyph, ink and background in two colours, every pixel enlarged to
// a square of `scale` pixels. The same picture gives the same bytes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "imagearea.h"
#include "palette.h"
#include "psffont.h"
#include "sheet.h"

namespace kritzl {

constexpr int maxPngScale = 8;

struct PngOptions {
    int scale = 1;  // 1..maxPngScale
    Palette palette = Palette::screen;
};

// The first code in the image's cells that the font has no glyph for.
std::optional<std::uint8_t> missingGlyph(const Worksheet& ws, const PsfFont& font);

// The PNG file's bytes: a two-colour palette image of the image area, its
// cells font.width x font.height pixels times the scale, with no chunk that
// changes from run to run. The font must draw every code in the area.
// Memory that runs out throws std::bad_alloc.
std::string pictureAsPng(const Worksheet& ws, const PsfFont& font, PngOptions options);

}  // namespace kritzl
