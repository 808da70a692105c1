// The formats a run reads and writes its files in: code page 437 sheet files,
// or UTF-8 text (kritzl -u), each one row of a table, and the run's state of
// them: its format and the form of the file being edited.
#pragma once
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include "sheet.h"
#include "sheetbytes.h"
#include "utf8text.h"

namespace kritzl {

// What reading a file gave. The worksheet was filled only when it is
// accepted.
struct Loading {
    bool opened = false;                 // the file opened (a regular file)
    bool cut = false;                    // a sheet file of more than 72 rows: the rest left out
    std::optional<TextRefusal> refusal;  // the text is no picture
    bool readFailed = false;             // the file could not be read to its end
    bool utf8Picture = false;            // a sheet file that reads as a UTF-8 picture too
    FileForm form;                       // as the file was written
    bool accepted() const { return opened && !refusal && !readFailed; }
};

// The bytes of rows 0..lastRow of ws in a format and form, into out (room
// for maxSheetBytes); the byte count. Async-signal-safe: recovery writes
// with one too.
using Encoder = std::size_t (*)(const Worksheet& ws, FileForm form, char* out);

struct FileFormat {
    // The open file into ws; a refused or failed reading leaves ws as it was.
    Loading (*read)(std::FILE* file, Worksheet& ws);
    // The file's lines into the rows of ws that a "$" marks, by this format's
    // rules; a refused text merges nothing.
    Loading (*merge)(std::FILE* file);
    // What a save and an append write.
    Encoder encode;
    Encoder encodeAppend;
    // Shown in the key menu's frame; nullptr for nothing.
    const char* frameMark;
};

extern const FileFormat sheetFiles;  // code page 437 sheet files, CR LF lines
extern const FileFormat utf8Text;    // UTF-8 text pictures, in the form they were read in

// The run's files: their format, set once by the command line, and the form
// of the file being edited (as it was read; a new file's until one is).
struct FileRun {
    const FileFormat* format = &sheetFiles;
    FileForm form;
};
extern FileRun fileRun;

// The named file read into ws by the run's format; an accepted reading
// gives the run the file's form.
Loading loadFile(const char* path, FileRun& run, Worksheet& ws);
// The named file merged into the worksheet by the run's format.
Loading mergeFrom(const char* path, const FileRun& run);

// What a save (F10) and an append (Alt+F10) of the run write.
std::string savedBytes(const FileRun& run, const Worksheet& ws);
std::string appendedBytes(const FileRun& run, const Worksheet& ws);

}  // namespace kritzl
