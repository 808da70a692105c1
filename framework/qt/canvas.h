// Where a drawing context draws, as the layer outside framework/qt sees it:
// lines and text in view coordinates, with the default one-pixel black pen
// and the system font.
#pragma once

#include <string>

#include "point.h"

namespace afx {

class Canvas {
public:
    virtual ~Canvas() = default;

    // From `from` up to, not including, `to`.
    virtual void line(CPoint from, CPoint to) = 0;
    // Black on an opaque white background, top-left corner at (x, y).
    virtual void text(int x, int y, const std::string& text) = 0;
};

} // namespace afx
