// The help windows of the editor, the file menu, the block and the tab screen.
#pragma once
#include <cstddef>
#include <span>

#include "keys.h"
#include "menu.h"

namespace kritzl {

enum class HelpWindow { editor, fileMenu, block, tab };

// Each page's footer (pages 0, 1, ...) of a help window as drawn.
std::span<const MenuItem> helpFooterItems(HelpWindow window, std::size_t page);
// The footer of the help page open now; empty while no help window is open.
std::span<const MenuItem> shownHelpFooter();
// True when a help window binds key.
bool helpBinds(Key key);

void showEditorHelp();
void showFileMenuHelp();
void showBlockHelp();
void showTabHelp();

}  // namespace kritzl
