// The recovery file: its names prepared whenever the edited file changes,
// the worksheet then written with async-signal-safe calls alone, so that a
// crash handler can do what the ordinary end does.
#include "recovery.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "fileformat.h"
#include "language.h"
#include "safesave.h"
#include "sheet.h"
#include "sheetbytes.h"

namespace kritzl {

void (*beforeRecoveryCreate)(const char* path) = nullptr;

namespace {

constexpr int maxNumber = 999;               // a directory full of recovery files takes no more
constexpr char saveEnding[] = ".save";
constexpr std::size_t endingRoom = sizeof saveEnding - 1 + 4;  // ".save.999"
constexpr std::size_t pathRoom = PATH_MAX + endingRoom + 1;

// One directory's recovery names: the directory, the edited file's own
// name, which is shortened where its ending would pass the directory's name
// limit, and the name being tried, built from them. A place without a name
// limit (no home directory) cannot be used.
struct Place {
    char path[pathRoom];
    std::size_t dirLength;       // the directory and its slash, at the start of path
    char stem[NAME_MAX + 1];     // the file's own name, as far as any name can hold it
    std::size_t stemLength;
    std::size_t nameMax;         // the longest name the directory takes
};

// Beside the edited file, then in the home directory; and the worksheet as
// it was when the file was taken.
struct Edited {
    Place places[2];
    const Worksheet* sheet = nullptr;  // the one being edited
    Worksheet written;                 // it as last loaded or saved
    Encoder encode = nullptr;          // written as a save of this run would
    FileForm form;                     // in the edited file's form
};

// Two of them, so that a crash while one is being prepared finds the other
// complete; `current` switches only once the new one is.
Edited edited[2];
volatile std::sig_atomic_t current = 0;

std::string editedPath;  // as given to takeEditedFile

char sheetBytes[maxSheetBytes];  // the file's bytes, encoded where no allocation may happen

std::size_t nameLimit(const std::string& dir) {
    const long limit = pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
    return limit > 0 && limit < NAME_MAX ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// file: the recovery file's place without its ending, DIR/NAME; "" for none.
void prepare(Place& place, const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::size_t dirLength = slash == std::string::npos ? 0 : slash + 1;
    const bool fits = !file.empty() && dirLength < sizeof place.path;
    place.dirLength = fits ? file.copy(place.path, dirLength) : 0;
    place.stemLength = fits ? file.copy(place.stem, sizeof place.stem - 1, dirLength) : 0;
    place.nameMax = fits ? nameLimit(file.substr(0, dirLength)) : 0;
    place.path[place.dirLength] = '\0';
}

std::string absoluteName(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

std::string baseName(const std::string& path) {
    std::string base = path.substr(path.rfind('/') + 1);
    return base.empty() ? "kritzl" : base;
}

std::string homeName(const std::string& path) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return "";
    return std::string(home) + "/" + baseName(path);
}

// ".save", and ".N" after it for n > 0; returns its length.
std::size_t endingFor(int n, char (&ending)[endingRoom + 1]) {
    std::size_t length = sizeof saveEnding - 1;
    std::memcpy(ending, saveEnding, length);
    if (n > 0) {
        char digits[4];
        int count = 0;
        for (; n > 0; n /= 10) digits[count++] = static_cast<char>('0' + n % 10);
        ending[length++] = '.';
        while (count > 0) ending[length++] = digits[--count];
    }
    ending[length] = '\0';
    return length;
}

// How much of the file's own name goes before an ending of that length:
// all of it where the name then fits, else its start, cut where a UTF-8
// character begins.
std::size_t stemKept(const Place& place, std::size_t endingLength) {
    std::size_t kept = place.stemLength;
    if (kept + endingLength > place.nameMax) {
        kept = place.nameMax > endingLength ? place.nameMax - endingLength : 0;
        while (kept > 0 && (static_cast<unsigned char>(place.stem[kept]) & 0xC0) == 0x80) --kept;
    }
    return kept;
}

// The name with number n (none for 0) in the place's buffer; false when
// the place has none.
bool setNumber(Place& place, int n) {
    char ending[endingRoom + 1];
    const std::size_t endingLength = endingFor(n, ending);
    const std::size_t kept = stemKept(place, endingLength);
    if (place.nameMax == 0 || place.dirLength + kept + endingLength >= sizeof place.path) return false;
    char* end = place.path + place.dirLength;
    std::memcpy(end, place.stem, kept);
    std::memcpy(end + kept, ending, endingLength + 1);
    return true;
}

// O_EXCL: a file that appeared under the name since it was chosen is never
// replaced, and neither is a link that would lead elsewhere; the next
// number is tried instead.
int createFree(Place& place) {
    for (int n = 0; n <= maxNumber; ++n) {
        if (!setNumber(place, n)) return -1;
        if (beforeRecoveryCreate != nullptr) beforeRecoveryCreate(place.path);
        const int fd = open(place.path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Only its owner may read the unsaved picture, whatever the umask made of
// the mode; it may land in a shared directory.
bool writeTo(Place& place, std::string_view bytes) {
    const int fd = createFree(place);
    if (fd < 0) return false;
    if (fchmod(fd, 0600) != 0) {
        close(fd);
    } else if (writeAndClose(fd, bytes) == SaveStatus::ok) {
        return true;
    }
    unlink(place.path);  // half a picture would pass for the whole one
    return false;
}

void writeText(const char* text) {
    ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

constexpr const char* writtenToGerman = N_("kritzl: das ungesicherte Arbeitsblatt steht in ");
constexpr const char* lostGerman = N_("kritzl: das ungesicherte Arbeitsblatt konnte nicht gesichert werden\n");
// The report's words, translated before a crash can need them: the lookup
// is no work for a signal handler.
std::atomic<const char*> writtenTo{writtenToGerman};
std::atomic<const char*> lost{lostGerman};

void translateReport() {
    writtenTo = tr(writtenToGerman);
    lost = tr(lostGerman);
}

// One line, written whole: pieces could be torn apart by another writer.
void reportWritten(const char* path) {
    static char line[pathRoom + 256];
    const char* prefix = writtenTo;
    std::size_t length = std::min(std::strlen(prefix), sizeof line - pathRoom - 2);
    std::memcpy(line, prefix, length);
    const std::size_t pathLength = std::strlen(path);
    std::memcpy(line + length, path, pathLength);
    length += pathLength;
    line[length++] = '\n';
    line[length] = '\0';
    writeText(line);
}

}  // namespace

void takeEditedFile(const char* path, const Worksheet& ws) {
    translateReport();
    editedPath = path;
    const std::string given = *path != '\0' ? path : "kritzl";
    Edited& next = edited[1 - current];
    prepare(next.places[0], absoluteName(given));
    prepare(next.places[1], homeName(given));
    next.sheet = &ws;
    next.written = ws;
    next.encode = fileRun.format->encode;
    next.form = fileRun.form;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    current = 1 - current;
}

const char* editedFile() { return editedPath.c_str(); }

bool recoverableWork() {
    const Edited& now = edited[current];
    if (now.sheet == nullptr) return false;
    if (now.sheet->lastRow < now.written.lastRow) return true;
    for (int row = 0; row < sheetRows; ++row)
        if (std::memcmp(now.sheet->sheet[row], now.written.sheet[row], sheetCols) != 0) return true;
    return false;
}

const char* writeRecoveryFile() {
    if (!recoverableWork()) return nullptr;
    Edited& now = edited[current];
    const std::size_t length = now.encode(*now.sheet, now.form, sheetBytes);
    const std::string_view bytes(sheetBytes, length);
    for (Place& place : now.places)
        if (writeTo(place, bytes)) return place.path;
    return nullptr;
}

void recoverUnsavedWork() {
    if (!recoverableWork()) return;
    if (const char* path = writeRecoveryFile())
        reportWritten(path);
    else
        writeText(lost);
}

}  // namespace kritzl
