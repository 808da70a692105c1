// The console-font reader on any bytes: a font it accepts has glyphs of a
// size it can hold, and every character of its table names one of them.
#include "fuzz_support.h"
#include "psffont.h"

using namespace kritzl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FontLoading loading = readPsfFont(fuzz::textOf(data, size));
    fuzz::require(loading.font.has_value() != !loading.error.empty(), "a font or a reason, never both");
    if (!loading.font) return 0;
    const PsfFont& font = *loading.font;
    fuzz::require(font.width > 0 && font.width <= 64 && font.height > 0 && font.height <= 64, "a glyph size it can draw");
    fuzz::require(font.rowBytes == (font.width + 7) / 8, "whole bytes a row");
    const std::size_t glyphBytes = static_cast<std::size_t>(font.height) * font.rowBytes;
    fuzz::require(!font.bitmaps.empty() && font.bitmaps.size() % glyphBytes == 0, "whole glyphs");
    const std::size_t count = font.bitmaps.size() / glyphBytes;
    for (const auto& [ch, glyph] : font.glyphIndex) {
        fuzz::require(glyph >= 0 && static_cast<std::size_t>(glyph) < count, "the table names a glyph of the font");
        const std::uint8_t* lastRow = glyphRow(font, glyph, font.height - 1);
        fuzz::require(lastRow + font.rowBytes <= font.bitmaps.data() + font.bitmaps.size(), "its rows lie in the bitmaps");
    }
    return 0;
}
