// Whether this run's files are UTF-8 text (kritzl -u), and the form of the
// file being edited: what load, save, append, merge and recovery look at.
#pragma once
#include <string>

#include "sheet.h"
#include "utf8text.h"

namespace kritzl {

extern bool utf8Files;       // -u, --utf8: the run reads and writes UTF-8 text, not CP437
extern FileForm editedForm;  // the file being edited as it was read; a new file's until one is

// What a save (F10) and an append (Alt+F10) of this run write: a sheet
// file, or UTF-8 text in the edited file's form (an append without the
// mark).
std::string savedBytes(const Worksheet& ws);
std::string appendedBytes(const Worksheet& ws);

}  // namespace kritzl
