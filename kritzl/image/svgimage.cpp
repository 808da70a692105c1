// Writing the SVG document: the background, one path for all lines, the
// rectangles of blocks and shades merged along each row, the text in runs.
#include "svgimage.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "cp437.h"
#include "draw.h"
#include "linestrokes.h"
#include "strokepaths.h"

namespace kritzl {

namespace {

// Fonts that draw the code page's glyphs well, the generic family last.
constexpr const char* fontFamilies = "'DejaVu Sans Mono', 'Liberation Mono', 'Noto Sans Mono', Consolas, monospace";
constexpr int fontSize = 16;
constexpr int baseline = 15;  // below the cell's top

// A filled rectangle within one cell, in image units; the shades'
// opacity, empty for solid ink.
struct Fill {
    // fillOf gives x and y relative to the cell; blockRects adds the cell's own position before it
    // compares or writes them.
    int x, y, width, height;
    std::string_view opacity;
};

// Both cell sides are even, so two halves fill a cell exactly: 5 + 5 and 10 + 10.
constexpr int halfWidth = cellWidth / 2, halfHeight = cellHeight / 2;

// The opacity is kept as the attribute's finished text, so rect writes it out as it stands.
std::optional<Fill> fillOf(std::uint8_t code) {
    switch (code) {
    case 176: return Fill{0, 0, cellWidth, cellHeight, ".25"};           // ░
    case 177: return Fill{0, 0, cellWidth, cellHeight, ".5"};           // ▒
    case 178: return Fill{0, 0, cellWidth, cellHeight, ".75"};           // ▓
    case 219: return Fill{0, 0, cellWidth, cellHeight, ""};          // █
    case 220: return Fill{0, halfHeight, cellWidth, halfHeight, ""}; // ▄
    case 221: return Fill{0, 0, halfWidth, cellHeight, ""};          // ▌
    case 222: return Fill{halfWidth, 0, halfWidth, cellHeight, ""};  // ▐
    case 223: return Fill{0, 0, cellWidth, halfHeight, ""};          // ▀
    default: return std::nullopt;
    }
}

// A code with any strokes is left to linePath; isText uses this to keep it from being drawn a
// second time as a character.
bool isLine(std::uint8_t code) {
    return strokesOf(code) != Strokes{};
}

bool isBlank(std::uint8_t code) {
    return code == ' ' || code == 0 || code == 255;
}

std::string hex(Rgb rgb) {
    // Seven characters and the closing null: light gray becomes #aaaaaa.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

std::string number(int value) {
    return std::to_string(value);
}

// The strokes of the whole area are collected before pathData joins them, so lines can run on
// across cell borders and rows.
std::string linePath(const Worksheet& ws, ImageArea area, const std::string& ink) {
    std::vector<Segment> strokes;
    for (int row = 0; row < area.rows; ++row)
        for (int col = 0; col < area.cols; ++col) addLineStrokes(ws.sheet[row][col], row, col, strokes);
    // A picture without lines gets no path element at all, rather than one with empty data.
    if (strokes.empty()) return {};
    return "<path fill=\"none\" stroke=\"" + ink + "\" stroke-width=\"2\" d=\"" + pathData(std::move(strokes)) +
           "\"/>\n";
}

std::string rect(const Fill& fill) {
    std::string text = "<rect x=\"" + number(fill.x) + "\" y=\"" + number(fill.y) + "\" width=\"" +
                       number(fill.width) + "\" height=\"" + number(fill.height) + "\"";
    if (!fill.opacity.empty()) text += " fill-opacity=\"" + std::string(fill.opacity) + "\"";
    return text + "/>\n";
}

// Neighbours in a row whose rectangles continue each other become one.
std::string blockRects(const Worksheet& ws, ImageArea area, const std::string& ink) {
    std::string rects;
    for (int row = 0; row < area.rows; ++row) {
        // The rectangle that is still growing. It starts empty in each row, so nothing merges
        // downwards.
        std::optional<Fill> open;
        // The extra step at col == area.cols has no fill, which makes the code below write out a
        // rectangle that reaches the right edge. The sheet is not read for that column.
        for (int col = 0; col <= area.cols; ++col) {
            std::optional<Fill> fill = col < area.cols ? fillOf(ws.sheet[row][col]) : std::nullopt;
            if (fill) {
                fill->x += col * cellWidth;
                fill->y += row * cellHeight;
            }
            // Merging needs the same vertical extent, the same opacity and no gap. Code 222
            // followed by 219 in the first two cells gives x 5, width 5 and then x 10, width 10,
            // which become one rectangle of width 15. Two 221 in a row stay apart, since the first
            // ends at 5 and the second starts at 10.
            if (open && fill && fill->y == open->y && fill->height == open->height && fill->opacity == open->opacity &&
                fill->x == open->x + open->width) {
                open->width += fill->width;
                continue;
            }
            if (open) rects += rect(*open);
            // Either starts the next rectangle or, at a cell without a fill, leaves none open.
            open = fill;
        }
    }
    if (rects.empty()) return {};
    return "<g fill=\"" + ink + "\">\n" + rects + "</g>\n";
}

// The three characters with a meaning in XML text become entities; everything else is written as
// the UTF-8 bytes of its glyph.
void appendEscaped(std::string& text, std::uint8_t code) {
    switch (code) {
    case '&': text += "&amp;"; break;
    case '<': text += "&lt;"; break;
    case '>': text += "&gt;"; break;
    default: text.append(utf8Glyph(code).bytes, utf8Glyph(code).length);
    }
}

// What neither linePath nor blockRects draws and what is not blank, so that a cell is never drawn
// twice.
bool isText(std::uint8_t code) {
    return !isBlank(code) && !isLine(code) && !fillOf(code);
}

// One <text> for each text cell, at its cell's centre, so that the grid
// holds whatever the font's advance; renderers differ in how they place
// the characters of a run.
std::string textCells(const Worksheet& ws, ImageArea area, const std::string& ink) {
    std::string texts;
    for (int row = 0; row < area.rows; ++row)
        for (int col = 0; col < area.cols; ++col) {
            if (!isText(ws.sheet[row][col])) continue;
            // The x is the cell's centre because the group sets text-anchor to middle. The cell at
            // row 1, column 2 gets x 2 * 10 + 5 = 25 and y 1 * 20 + 15 = 35.
            texts += "<text x=\"" + number(col * cellWidth + halfWidth) + "\" y=\"" + number(row * cellHeight + baseline) + "\">";
            appendEscaped(texts, ws.sheet[row][col]);
            texts += "</text>\n";
        }
    if (texts.empty()) return {};
    // Colour, font and anchor stand once on the group and are inherited by every text element in
    // it.
    return "<g fill=\"" + ink + "\" font-family=\"" + fontFamilies + "\" font-size=\"" + number(fontSize) +
           "\" text-anchor=\"middle\">\n" + texts + "</g>\n";
}

}  // namespace

std::string pictureAsSvg(const Worksheet& ws, Palette palette) {
    const ImageArea area = imageArea(ws);
    const Colors colors = colorsOf(palette);
    const std::string ink = hex(colors.ink);
    const std::string width = number(area.cols * cellWidth), height = number(area.rows * cellHeight);
    // SVG paints in document order, so the background rectangle has to come first or it would
    // cover the picture. The viewBox equals the size in image units, so one unit is one pixel
    // until the image is scaled.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "\" height=\"" + height +
           "\" viewBox=\"0 0 " + width + " " + height + "\">\n"
           "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + hex(colors.background) + "\"/>\n" +
           linePath(ws, area, ink) + blockRects(ws, area, ink) + textCells(ws, area, ink) + "</svg>\n";
}

}  // namespace kritzl
