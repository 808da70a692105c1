// The help windows: each lays a framed page over its screen until ESC and
// then gives the screen back as it was.
#include "help.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "cp437.h"
#include "helppages.h"
#include "screen.h"

namespace kritzl {
namespace {

using PageRows = std::span<const std::string_view>;

constexpr int esc = 27;

constexpr Rect editorHelpRect{7, 0, 22, 79};
constexpr Rect fileMenuHelpRect{4, 0, 23, 79};
constexpr Rect blockHelpRect{7, 0, 18, 79};
constexpr Rect tabHelpRect{7, 0, 23, 79};

// A page fills its window's interior exactly, so windowText leaves no marker.
constexpr bool fills(Rect rect, std::size_t rows) {
    return rect.bottom - rect.top - 1 == static_cast<int>(rows) &&
           rect.right - rect.left - 1 == helpPageWidth;
}
static_assert(fills(editorHelpRect, editorHelpKeys.size()));
static_assert(fills(editorHelpRect, editorHelpCharacters.size()));
static_assert(fills(fileMenuHelpRect, fileMenuHelpPage.size()));
static_assert(fills(blockHelpRect, blockHelpPage.size()));
static_assert(fills(tabHelpRect, tabHelpPage.size()));

void showPage(PageRows rows) {
    std::string text;
    for (std::string_view row : rows) text += toCp437(row);
    windowText(text.c_str());
}

// F1 turns to the next page; with a single page it has nothing to turn to.
void runHelp(Rect rect, std::uint8_t attr, std::initializer_list<PageRows> pages) {
    if (openWindow(rect, doubleFrameStyle, attr) != done) return;
    std::size_t page = 0;
    showPage(pages.begin()[page]);
    setCursor(hiddenCursorRow, 0);
    for (int key = readKey(); key != esc; key = readKey()) {
        if (key != 0) continue;
        if (readKey() == keyF1 && pages.size() > 1) {
            page = (page + 1) % pages.size();
            showPage(pages.begin()[page]);
        }
        setCursor(hiddenCursorRow, 0);
    }
    closeWindow();
}

}  // namespace

void showEditorHelp() {
    runHelp(editorHelpRect, attrInverse, {editorHelpKeys, editorHelpCharacters});
}

void showFileMenuHelp() { runHelp(fileMenuHelpRect, attrNormal, {fileMenuHelpPage}); }

void showBlockHelp() { runHelp(blockHelpRect, attrInverse, {blockHelpPage}); }

void showTabHelp() { runHelp(tabHelpRect, attrInverse, {tabHelpPage}); }

}  // namespace kritzl
