// This run's choice of file format, set once by the command line.
#include "utf8run.h"

namespace kritzl {

bool utf8Files = false;
FileForm editedForm;

}  // namespace kritzl
