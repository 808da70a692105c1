// The help windows of the editor, the file menu, the block and the tab screen.
#pragma once

namespace kritzl {

void showEditorHelp();
void showFileMenuHelp();
void showBlockHelp();
void showTabHelp();

}  // namespace kritzl
