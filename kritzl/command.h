// What one call of the program asks for, and the streams it answers on:
// the types the command line and the conversions share.
#pragma once
#include <cstdio>
#include <optional>
#include <string>

#include "palette.h"

namespace kritzl {

constexpr int exitFailure = 1;  // a file or the terminal would not do
constexpr int exitUsage = 2;    // the command line itself was wrong

enum class Action { edit, help, version, toUtf8, toAscii, fromUtf8, toPng, toSvg, usageError };

// The mouse as the command line leaves it: --mouse, --no-mouse, or neither.
enum class MouseUse { automatic, on, off };

struct Command {
    Action action = Action::edit;
    std::optional<std::string> file;    // DATEI or TEXTDATEI; "-" reads standard input
    std::optional<std::string> output;  // -o AUSGABE, else (and for "-") standard output
    bool utf8 = false;                  // -u, --utf8: the editor's files are UTF-8 text
    std::string error;                  // German, for Action::usageError
    MouseUse mouse = MouseUse::automatic;  // the last of --mouse and --no-mouse
    std::optional<std::string> font;    // --font SCHRIFT for --to-png, else the system's console font
    std::optional<int> scale;           // --scale N for --to-png, 1..8
    std::optional<Palette> colors;      // --colors screen|paper, else each image's own default
    std::optional<std::string> prefix;  // --prefix TEXT before every line of --to-utf8 and --to-ascii
    bool clipboard = true;                 // false after --no-clipboard: a marked block stays in the sheet
};

// The program's standard streams, which tests replace with files.
struct Streams {
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;
};

}  // namespace kritzl
