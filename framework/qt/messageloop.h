// The toolkit's side of a run, for the layer outside framework/qt: the
// message loop, the windows it still has to delete, the program's own file.
#pragma once

#include <string>

namespace afx {

int runMessageLoop();
void quitMessageLoop();
// Deletes at once the windows whose deletion waits for the next turn of the loop.
void deleteClosedWindows();
// The path of the running executable.
std::string programFilePath();

} // namespace afx
