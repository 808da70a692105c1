// This run's choice of file format, set once by the command line, and the
// bytes its saves and appends write.
#include "utf8run.h"

#include "sheetfile.h"

namespace kritzl {

bool utf8Files = false;
FileForm editedForm;

std::string savedBytes(const Worksheet& ws) {
    return utf8Files ? utf8FileBytes(ws, editedForm) : sheetFileBytes(ws);
}

std::string appendedBytes(const Worksheet& ws) {
    return utf8Files ? utf8AppendPiece(ws, editedForm) : sheetFileBytes(ws);
}

}  // namespace kritzl
