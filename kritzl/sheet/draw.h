// Drawing mode: the pens and the drawing step with its joining lines.
#pragma once
#include <array>
#include <cstdint>

namespace kritzl {

enum class Side { up, down, left, right };

// Weight of the stroke a cell carries toward one side: 0 none, 1 single,
// 2 double; indexed by Side.
using Strokes = std::array<std::uint8_t, 4>;

// The pens' characters.
constexpr std::uint8_t singleLinePen = 196;  // ─
constexpr std::uint8_t doubleLinePen = 205;  // ═
constexpr std::uint8_t lowerHalfPen = 220;   // ▄
constexpr std::uint8_t fullBlockPen = 219;   // █
constexpr std::uint8_t lightShadePen = 176;  // ░
constexpr std::uint8_t mediumShadePen = 177; // ▒
constexpr std::uint8_t darkShadePen = 178;   // ▓

// The pen `code` chosen, and drawing on. None of these draws on the screen.
void choosePen(std::uint8_t code);
// The last character typed becomes the pen, and the cursor goes back onto it.
void repeatPen();
// Drawing on, or off again.
void toggleDrawing();
void drawStep(Side direction);
int neighbourStroke(Side side);
// The strokes of a box-drawing character; none for any other code.
Strokes strokesOf(std::uint8_t code);

}  // namespace kritzl
