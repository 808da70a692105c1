// kritzl --to-utf8 and --from-utf8: a picture file to UTF-8 text and back,
// read from a file or standard input, written to standard output or, with
// -o, by the editor's safe save.
#pragma once
#include "command.h"

namespace kritzl {

// Runs a Command of Action::toUtf8 or Action::fromUtf8 and returns the exit
// status: 0, or exitFailure with a German line on err and, for a refused
// text or a failed read, nothing written anywhere.
int runConversion(const Command& command, Streams streams);

}  // namespace kritzl
