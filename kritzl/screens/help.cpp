// The help windows: each lays a framed page over its screen until ESC and
// then gives the screen back as it was.
#include "help.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cp437.h"
#include "helppages.h"
#include "keys.h"
#include "screen.h"
#include "screenloop.h"

namespace kritzl {
namespace {

using PageRows = std::span<const std::string_view>;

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

constexpr PageRows editorPages[] = {editorHelpKeys, editorHelpCharacters};
constexpr PageRows fileMenuPages[] = {fileMenuHelpPage};
constexpr PageRows blockPages[] = {blockHelpPage};
constexpr PageRows tabPages[] = {tabHelpPage};

// The open help window's pages and the one it shows; runHelp sets both as
// it opens the window.
struct HelpState {
    std::span<const PageRows> pages;
    std::size_t shownPage = 0;
};
HelpState help;

void showPage(std::size_t page) {
    help.shownPage = page;
    std::string text;
    for (std::string_view row : help.pages[page]) text += toCp437(row);
    windowText(text.c_str());
}

// F1 turns to the next page; with a single page it has nothing to turn to.
void turnPage() {
    if (help.pages.size() > 1) showPage((help.shownPage + 1) % help.pages.size());
}

constexpr KeyAction helpKeys[] = {
    {extended(keyF1), stays<turnPage>},
    {escKey, leave},
};

void runHelp(Rect rect, std::uint8_t attr, std::span<const PageRows> helpPages) {
    if (openWindow(rect, doubleFrameStyle, attr) != done) return;
    help.pages = helpPages;
    showPage(0);
    setCursor(hiddenCursorRow, 0);
    runScreen(Screen<>{helpKeys});
    closeWindow();
}

}  // namespace

void showEditorHelp() { runHelp(editorHelpRect, attrInverse, editorPages); }

void showFileMenuHelp() { runHelp(fileMenuHelpRect, attrNormal, fileMenuPages); }

void showBlockHelp() { runHelp(blockHelpRect, attrInverse, blockPages); }

void showTabHelp() { runHelp(tabHelpRect, attrInverse, tabPages); }

}  // namespace kritzl
