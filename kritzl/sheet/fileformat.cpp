// The two file formats as a table, and loading, merging and the bytes of a
// save through the run's format.
#include "fileformat.h"

#include "merge.h"
#include "sheetfile.h"

namespace kritzl {

namespace {

Loading opened() {
    Loading loading;
    loading.opened = true;
    return loading;
}

bool holdsNonAscii(const Worksheet& ws) {
    for (const auto& row : ws.sheet)
        for (int col = 0; col < sheetCols; ++col)
            if (row[col] >= 0x80) return true;
    return false;
}

// Bytes beyond ASCII that all make characters of code page 437 as UTF-8,
// in the lines of a picture: a file meant to be edited with -u.
bool readsAsUtf8Picture(std::FILE* file, const Worksheet& asSheet) {
    if (!holdsNonAscii(asSheet)) return false;
    std::rewind(file);
    Worksheet picture{};
    return readUtf8File(file, picture).accepted();
}

Loading readSheetFile(std::FILE* file, Worksheet& ws) {
    Loading loading = opened();
    clearCells(ws);
    loading.cut = readSheet(file, ws);
    loading.utf8Picture = readsAsUtf8Picture(file, ws);
    return loading;
}

Loading mergeSheetFile(std::FILE* file) {
    mergeFile(file);
    return opened();
}

// A sheet file has but one form.
std::size_t encodeSheetFile(const Worksheet& ws, FileForm, char* out) {
    return encodeSheet(ws, out);
}

Loading fromReading(const Utf8Reading& reading) {
    Loading loading = opened();
    loading.refusal = reading.refusal;
    loading.readFailed = reading.readFailed;
    loading.form = reading.form;
    return loading;
}

Loading readTextPicture(std::FILE* file, Worksheet& ws) {
    return fromReading(readUtf8File(file, ws));
}

Loading mergeUtf8Text(std::FILE* file) {
    Worksheet text{};
    const Loading loading = readTextPicture(file, text);
    if (loading.accepted()) mergeText(text);
    return loading;
}

// An append adds rows to a file that already has its mark, if any.
std::size_t encodeUtf8Append(const Worksheet& ws, FileForm form, char* out) {
    return encodeUtf8Sheet(ws, FileForm{form.crLf, false}, out);
}

std::string bytesOf(Encoder encode, const FileRun& run, const Worksheet& ws) {
    std::string bytes(maxSheetBytes, '\0');
    bytes.resize(encode(ws, run.form, bytes.data()));
    return bytes;
}

}  // namespace

const FileFormat sheetFiles{readSheetFile, mergeSheetFile, encodeSheetFile, encodeSheetFile, nullptr};
const FileFormat utf8Text{readTextPicture, mergeUtf8Text, encodeUtf8Sheet, encodeUtf8Append, "UTF-8"};

FileRun fileRun;

Loading loadFile(const char* path, FileRun& run, Worksheet& ws) {
    std::FILE* file = openForReading(path);
    if (file == nullptr) return Loading{};
    const Loading loading = run.format->read(file, ws);
    std::fclose(file);
    if (loading.accepted()) run.form = loading.form;
    return loading;
}

Loading mergeFrom(const char* path, const FileRun& run) {
    std::FILE* file = openForReading(path);
    if (file == nullptr) return Loading{};
    const Loading loading = run.format->merge(file);
    std::fclose(file);
    return loading;
}

std::string savedBytes(const FileRun& run, const Worksheet& ws) {
    return bytesOf(run.format->encode, run, ws);
}

std::string appendedBytes(const FileRun& run, const Worksheet& ws) {
    return bytesOf(run.format->encodeAppend, run, ws);
}

}  // namespace kritzl
