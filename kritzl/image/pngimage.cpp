// Writing the picture's pixels row by row through libpng, one bit a pixel.
#include "pngimage.h"

#include <algorithm>
#include <csetjmp>
#include <new>
#include <vector>

#include <png.h>

namespace kritzl {

namespace {

// The glyph of every cell of the area, looked up once.
struct Raster {
    const PsfFont& font;
    ImageArea area;
    int scale;
    std::vector<int> glyphs;  // area.rows * area.cols, row by row

    int width() const { return area.cols * font.width * scale; }
    int height() const { return area.rows * font.height * scale; }

    // Pixel row y, packed eight pixels a byte, the leftmost in the top bit;
    // 1 is ink.
    void fillRow(int y, std::vector<png_byte>& row) const {
        std::fill(row.begin(), row.end(), 0);
        const int fontRow = y / scale % font.height;
        const int cellRow = y / scale / font.height;
        int x = 0;
        for (int col = 0; col < area.cols; ++col) {
            const std::uint8_t* bits = glyphRow(font, glyphs[static_cast<std::size_t>(cellRow * area.cols + col)], fontRow);
            for (int gx = 0; gx < font.width; ++gx) {
                const bool ink = inkIn(bits, gx);
                for (int i = 0; i < scale; ++i, ++x)
                    if (ink) row[static_cast<std::size_t>(x / 8)] |= static_cast<png_byte>(0x80 >> (x % 8));
            }
        }
    }
};

Raster rasterOf(const Worksheet& ws, const PsfFont& font, int scale) {
    Raster raster{font, imageArea(ws), scale, {}};
    for (int row = 0; row < raster.area.rows; ++row)
        for (int col = 0; col < raster.area.cols; ++col) raster.glyphs.push_back(glyphFor(font, ws.sheet[row][col]));
    return raster;
}

struct PngSink {
    std::string bytes;
    bool failed = false;
};

// libpng is C: nothing may be thrown through it, so a failed append is
// passed on as libpng's own error, which jumps back to writePng.
void appendBytes(png_structp png, png_bytep data, std::size_t size) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    try {
        sink->bytes.append(reinterpret_cast<const char*>(data), size);
    } catch (const std::bad_alloc&) {
        sink->failed = true;
    }
    if (sink->failed) png_error(png, "out of memory");
}

void flushNothing(png_structp) {}

[[noreturn]] void jumpBack(png_structp png, png_const_charp) {
    std::longjmp(png_jmpbuf(png), 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

png_color pngColor(Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// False when memory ran out, in libpng or in the sink. No object with a
// destructor lives here, since libpng's errors jump back to the setjmp.
bool writePng(const Raster& raster, Colors colors, PngSink& sink, std::vector<png_byte>& row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(raster.width()), static_cast<png_uint_32>(raster.height()), 1,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[] = {pngColor(colors.background), pngColor(colors.ink)};
    png_set_PLTE(png, info, palette, 2);
    png_write_info(png, info);
    for (int y = 0; y < raster.height(); ++y) {
        raster.fillRow(y, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::optional<std::uint8_t> missingGlyph(const Worksheet& ws, const PsfFont& font) {
    const ImageArea area = imageArea(ws);
    for (int row = 0; row < area.rows; ++row)
        for (int col = 0; col < area.cols; ++col)
            if (glyphFor(font, ws.sheet[row][col]) < 0) return ws.sheet[row][col];
    return std::nullopt;
}

std::string pictureAsPng(const Worksheet& ws, const PsfFont& font, PngOptions options) {
    const Raster raster = rasterOf(ws, font, options.scale);
    PngSink sink;
    std::vector<png_byte> row(static_cast<std::size_t>(raster.width() + 7) / 8);
    if (!writePng(raster, colorsOf(options.palette), sink, row)) throw std::bad_alloc();
    return std::move(sink.bytes);
}

}  // namespace kritzl
