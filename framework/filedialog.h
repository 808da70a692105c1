// The standard open-file and save-file dialogs.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct AfxFileDialogRequest {
    bool open;            // open-file dialog, else save-file
    std::string title;    // "File Open", "File Save As"
    std::string fileName; // proposed name
    std::string filter;   // the one filter's name
};

// The chosen path, or nothing when the user cancelled.
std::optional<std::string> AfxRunFileDialog(const AfxFileDialogRequest& request);
// The same, titled and filtered with the layer's standard strings.
std::optional<std::string> AfxRunStdFileDialog(bool open, const std::string& fileName);

// Test seam: when set, no dialog is shown; the handler answers.
using AfxFileDialogHandler = std::function<std::optional<std::string>(const AfxFileDialogRequest& request)>;
void AfxSetFileDialogHandler(AfxFileDialogHandler handler);
