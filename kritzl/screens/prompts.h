// The file-name prompt with its directory list, the two yes/no questions, and
// the steps from a prompted name to a file read or written, with their
// messages, that the file menu and the tab screen share.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>

#include "keys.h"
#include "language.h"
#include "menu.h"
#include "safesave.h"
#include "screen.h"

namespace kritzl {

// The window of the typed name, of the questions and of the callers' messages.
constexpr Rect nameWindowRect{7, 48, 13, 79};
// The cells of one of its rows, where a message stands blank-filled.
constexpr std::size_t nameWindowRowCells = nameWindowRect.right - nameWindowRect.left - 1;

// Lists the ordinary files of the current directory by name, the file being
// edited first when it is elsewhere, and takes a name into `name`
// (fileNameSize bytes): a picked one whole, a typed one of at most 12
// characters. Returns 1 when the name window is left open (a typed name, or
// mode 1), 0 when no window of the prompt is open.
std::int16_t promptFileName(int mode, char* name);
// What the name window says of a file that does not open, and that text as
// shown (translated, CP437).
constexpr const char* missingFileText = N_("*** Datei nicht vorhanden ***");
std::string missingFileMessage();
// What a caller made of the named file: "" when it took it, else why not
// (CP437, the name window's rows of 30 cells one after the other).
using FileUse = std::function<std::string(const char* name)>;
// promptFileName in mode 0, then the name given to `use`; what it says
// against the file waits for a key in the name window. The window is closed
// on return; true when the file was taken.
bool promptFileToUse(char* name, const FileUse& use);
// promptFileToUse with the named file opened for reading; missingFileText
// when it cannot be. nullptr when nothing opened.
std::FILE* promptFileToRead(char* name);
// promptFileName in mode 1 and overwriteRefused, then write(name) unless the
// user refused; a refusal or a failure is shown in the name window and waits
// for a key. The window is closed on return; true when the file was written.
bool promptFileToWrite(char* name, SaveStatus (*write)(const char* name));
// A failed write in the name window, then one key; the caller's closeWindow
// closes the window. windowOpen as promptFileName returned it.
void showSaveFailure(bool windowOpen, SaveStatus status);
// True when a file of that name exists and the user refused to overwrite
// it ("* Datei NICHT gesichert *" then stands in the window); false when
// nothing of that name exists or the user answered "J".
bool overwriteRefused(const char* name);
// True when the user wants to save first; false: the worksheet may go.
bool askSaveFirst();

// The answers "J" and "N" of the two questions as drawn, and whether a key
// is one of the answers (in either case).
std::span<const MenuItem> overwriteQuestionItems();
std::span<const MenuItem> saveFirstQuestionItems();
bool answersQuestion(Key key);

}  // namespace kritzl
