// Drawing mode: the pen keys and the drawing step with its joining lines.
#pragma once

namespace kritzl {

enum class Side { up, down, left, right };

// F2..F10 (scan codes 60..68) in the editor.
void penKey(int scanCode);
void drawStep(Side direction);
int neighbourStroke(Side side);

}  // namespace kritzl
