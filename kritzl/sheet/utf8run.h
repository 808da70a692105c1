// Whether this run's files are UTF-8 text (kritzl -u), and the form of the
// file being edited: what load, save, append, merge and recovery look at.
#pragma once
#include "utf8text.h"

namespace kritzl {

extern bool utf8Files;       // -u, --utf8: the run reads and writes UTF-8 text, not CP437
extern FileForm editedForm;  // the file being edited as it was read; a new file's until one is

}  // namespace kritzl
