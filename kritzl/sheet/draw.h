// Drawing mode: the pens and the drawing step with its joining lines.
#pragma once
#include <cstdint>

namespace kritzl {

enum class Side { up, down, left, right };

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

}  // namespace kritzl
