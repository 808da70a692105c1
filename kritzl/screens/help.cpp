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
#include "language.h"
#include "screen.h"
#include "screenloop.h"

namespace kritzl {
namespace {

constexpr Rect editorHelpRect{7, 0, 22, 79};
constexpr Rect fileMenuHelpRect{4, 0, 23, 79};
constexpr Rect blockHelpRect{7, 0, 18, 79};
constexpr Rect tabHelpRect{7, 0, 23, 79};

// A page fills its window's interior exactly, so windowText leaves no marker.
constexpr bool fills(Rect rect, const char* page) {
    return rect.bottom - rect.top - 1 == rowsOf(page) && rect.right - rect.left - 1 == helpPageWidth;
}
static_assert(fills(editorHelpRect, editorHelpKeys));
static_assert(fills(editorHelpRect, editorHelpCharacters));
static_assert(fills(fileMenuHelpRect, fileMenuHelpPage));
static_assert(fills(blockHelpRect, blockHelpPage));
static_assert(fills(tabHelpRect, tabHelpPage));

// Each footer stands on its window's last interior row.
constexpr MenuItem editorKeysFooter[] = {
    {N_("zurück: ESC"), 21, 54, escKey},
    {N_("weiter: F1"), 21, 68, extended(keyF1)},
};
constexpr MenuItem editorCharactersFooter[] = {
    {N_("Ende: ESC"), 21, 56, escKey},
    {N_("zurück: F1"), 21, 68, extended(keyF1)},
};
constexpr MenuItem fileMenuHelpFooter[] = {{N_("zurück: ESC"), 22, 67, escKey}};
constexpr MenuItem blockHelpFooter[] = {{N_("zurück: ESC"), 17, 67, escKey}};
constexpr MenuItem tabHelpFooter[] = {{N_("zurück: ESC"), 22, 67, escKey}};

struct HelpPage {
    const char* rows;  // German, a line per row
    std::span<const MenuItem> footer;
};

constexpr HelpPage editorPages[] = {{editorHelpKeys, editorKeysFooter},
                                    {editorHelpCharacters, editorCharactersFooter}};
constexpr HelpPage fileMenuPages[] = {{fileMenuHelpPage, fileMenuHelpFooter}};
constexpr HelpPage blockPages[] = {{blockHelpPage, blockHelpFooter}};
constexpr HelpPage tabPages[] = {{tabHelpPage, tabHelpFooter}};

struct HelpScreen {
    Rect rect;
    std::uint8_t attr;
    std::span<const HelpPage> pages;
};

// In the order of HelpWindow.
constexpr HelpScreen helpScreens[] = {
    {editorHelpRect, attrInverse, editorPages},
    {fileMenuHelpRect, attrNormal, fileMenuPages},
    {blockHelpRect, attrInverse, blockPages},
    {tabHelpRect, attrInverse, tabPages},
};

const HelpScreen& screenOf(HelpWindow window) { return helpScreens[static_cast<std::size_t>(window)]; }

// The open help window and the page it shows; runHelp sets both as it opens
// the window.
struct HelpState {
    const HelpScreen* open = nullptr;
    std::size_t shownPage = 0;
};
HelpState help;

void showPage(std::size_t page) {
    help.shownPage = page;
    const HelpPage& shown = help.open->pages[page];
    std::string text = toCp437(tr(shown.rows));
    std::erase(text, '\n');
    const Rect rect = help.open->rect;
    placeItems(text, shown.footer, rect.top + 1, rect.left + 1, helpPageWidth);
    windowText(text.c_str());
}

// F1 turns to the next page; with a single page it has nothing to turn to.
void turnPage() {
    const std::size_t count = help.open->pages.size();
    if (count > 1) showPage((help.shownPage + 1) % count);
}

constexpr KeyAction helpKeys[] = {
    {extended(keyF1), stays<turnPage>},
    {escKey, leave},
};

void runHelp(HelpWindow window) {
    const HelpScreen& screen = screenOf(window);
    if (openWindow(screen.rect, doubleFrameStyle, screen.attr) != done) return;
    help.open = &screen;
    showPage(0);
    setCursor(hiddenCursorRow, 0);
    runScreen(Screen<>{helpKeys, nullptr, nullptr, shownHelpFooter});
    help.open = nullptr;
    closeWindow();
}

}  // namespace

std::span<const MenuItem> helpFooterItems(HelpWindow window, std::size_t page) {
    return screenOf(window).pages[page].footer;
}

std::span<const MenuItem> shownHelpFooter() {
    if (!help.open) return {};
    return help.open->pages[help.shownPage].footer;
}

bool helpBinds(Key key) { return boundTo(helpKeys, key) != nullptr; }

void showEditorHelp() { runHelp(HelpWindow::editor); }

void showFileMenuHelp() { runHelp(HelpWindow::fileMenu); }

void showBlockHelp() { runHelp(HelpWindow::block); }

void showTabHelp() { runHelp(HelpWindow::tab); }

}  // namespace kritzl
