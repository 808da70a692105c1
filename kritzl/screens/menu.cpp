// Menu items: laid into the text a screen shows, and found again by cell.
#include "menu.h"

#include "cp437.h"
#include "language.h"

namespace kritzl {

std::string shownText(const MenuItem& item) {
    return toCp437(tr(item.text));
}

// Every label is CP437 text, one cell a character: its cells are the UTF-8
// characters of its translation, counted without converting it on every
// mouse event.
int itemWidth(const MenuItem& item) {
    int cells = 0;
    for (const char* byte = tr(item.text); *byte != 0; ++byte)
        if ((static_cast<unsigned char>(*byte) & 0xC0) != 0x80) ++cells;
    return cells;
}

const MenuItem* itemAt(std::span<const MenuItem> items, int row, int col) {
    for (const MenuItem& item : items)
        if (item.row == row && col >= item.col && col < item.col + itemWidth(item)) return &item;
    return nullptr;
}

void placeItems(std::string& text, std::span<const MenuItem> items, int top, int left, int width) {
    for (const MenuItem& item : items) {
        const std::string cells = shownText(item);
        text.replace(static_cast<std::size_t>((item.row - top) * width + item.col - left), cells.size(), cells);
    }
}

std::string frameItemsText(std::span<const MenuItem> items, Rect frame) {
    const int width = frame.right - frame.left - 1;
    std::string text(static_cast<std::size_t>((frame.bottom - frame.top - 1) * width), ' ');
    placeItems(text, items, frame.top + 1, frame.left + 1, width);
    return text;
}

}  // namespace kritzl
