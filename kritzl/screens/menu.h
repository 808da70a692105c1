// The items of the key menus, the file menu, the help footers and the
// questions: each label as shown, where it stands and the key it stands
// for. A screen is drawn from its items, and a click on an item is its key.
#pragma once
#include <span>
#include <string>

#include "keys.h"
#include "screen.h"

namespace kritzl {

struct MenuItem {
    const char* text;  // UTF-8, German; shown as its translation
    int row, col;      // screen place of its first character
    Key key;
};

// The item's text as shown, in CP437 cells.
std::string shownText(const MenuItem& item);
// The width in cells of the item's text as shown.
int itemWidth(const MenuItem& item);
// The item whose shown text covers the screen cell; nullptr when none does.
const MenuItem* itemAt(std::span<const MenuItem> items, int row, int col);

// The items written into `text`, the CP437 cells of a block of screen rows
// `width` wide whose first cell stands at (top, left).
void placeItems(std::string& text, std::span<const MenuItem> items, int top, int left, int width);
// A frame's interior, blank but for the items, as frameText takes it.
std::string frameItemsText(std::span<const MenuItem> items, Rect frame);

}  // namespace kritzl
