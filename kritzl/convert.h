// kritzl --to-utf8, --to-ascii, --to-png, --to-svg and --from-utf8: a
// picture file to UTF-8 or ASCII text (each line after a --prefix), to a PNG
// or an SVG image, and UTF-8 text back, read from a file or standard input,
// written to standard output or, with -o, by the editor's safe save.
#pragma once
#include <string>

#include "command.h"
#include "utf8text.h"

namespace kritzl {

// The one line that names where a text was refused and why, after the
// file's name: "bild.txt, Zeile 2, Spalte 5: ...".
std::string refusalLine(const std::string& name, const TextRefusal& refusal);

// Runs a Command of a conversion Action and returns the exit
// status: 0, or exitFailure with a German line on err and, for a refused
// text or a failed read, nothing written anywhere.
int runConversion(const Command& command, Streams streams);

}  // namespace kritzl
