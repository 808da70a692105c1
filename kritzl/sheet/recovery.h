// Unsaved work kept when the program is ended from outside (a hangup, a
// termination signal, a terminal that goes away): the worksheet is written
// beside the file being edited, never over an existing file.
#pragma once
#include <string>

namespace kritzl {

// The recovery name for the current file name: NAME.save, or kritzl.save
// when there is no name; NAME.save.1, NAME.save.2 ... when that exists. In
// `directory` (with its trailing slash) when given, instead of beside NAME.
std::string recoveryName(const std::string& directory = "");

// Writes ws, as a save would, when the editor holds unsaved work; in the
// home directory when the file's own directory will not take it. Returns
// the file's path, or "" when nothing was written.
struct Worksheet;
std::string writeRecoveryFile(const Worksheet& ws);

// writeRecoveryFile of the editor's worksheet, then one line on standard error naming the file (or
// saying that it could not be written). For the terminal to run once it has
// been given back.
void recoverUnsavedWork();

}  // namespace kritzl
