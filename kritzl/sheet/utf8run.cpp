// This run's choice of file format, set once by the command line, and the
// bytes its saves and appends write.
#include "utf8run.h"

#include "sheetfile.h"

namespace kritzl {

bool utf8Files = false;
FileForm editedForm;

bool savedBytes(const Worksheet& ws, std::string& bytes) {
    if (!utf8Files) return sheetFileBytes(ws, bytes);
    bytes = utf8FileBytes(ws, editedForm);
    return true;
}

bool appendedBytes(const Worksheet& ws, std::string& bytes) {
    if (!utf8Files) return sheetFileBytes(ws, bytes);
    bytes = utf8AppendPiece(ws, editedForm);
    return true;
}

}  // namespace kritzl
