// Unsaved work kept when the program is ended from outside (a hangup, a
// termination signal, a terminal that goes away) or by a crash: the
// worksheet is written beside the file being edited, never over a file.
#pragma once

namespace kritzl {

struct Worksheet;

// The file being edited from now on: the path as the user gave it (on the
// command line, to F2 load or to F10 save), "" for a worksheet without one,
// and ws, the worksheet edited, which counts as written there as it is now. Prepares
// the recovery names, so that writing the file later needs no allocation,
// and takes the run's file format and form (fileRun) as set by then.
void takeEditedFile(const char* path, const Worksheet& ws);

// The path last taken with takeEditedFile, as it was given; "" for none.
const char* editedFile();

// True when the worksheet differs from the one taken with the file: a cell
// changed, or rows taken away at the end. Blank rows that moving the cursor
// down adds are no work.
bool recoverableWork();

// When there is recoverable work, writes it as a save would into a new file
// of mode 0600: PATH.save beside the edited file (kritzl.save in the current
// directory without one), PATH.save.1, PATH.save.2 ... when that is taken;
// in the home directory when the file's own directory will not take it.
// Returns the file's absolute path, or nullptr when nothing was written.
// Async-signal-safe.
const char* writeRecoveryFile();

// writeRecoveryFile, then one line on standard error naming the file (or
// saying that it could not be written). Async-signal-safe: a crash handler
// runs it as well as the ordinary end once the terminal is given back.
void recoverUnsavedWork();

// Tests create a file here, between the choice of a free name and its
// creation; nullptr in the program.
extern void (*beforeRecoveryCreate)(const char* path);

}  // namespace kritzl
