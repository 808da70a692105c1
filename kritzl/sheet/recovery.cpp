// The recovery file: its names prepared whenever the edited file changes,
// the worksheet then written with async-signal-safe calls alone, so that a
// crash handler can do what the ordinary end does.
#include "recovery.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "fileformat.h"
#include "safesave.h"
#include "sheet.h"
#include "sheetbytes.h"

namespace kritzl {

void (*beforeRecoveryCreate)(const char* path) = nullptr;

namespace {

constexpr int maxNumber = 999;               // a directory full of recovery files takes no more
constexpr std::size_t numberRoom = 5;        // ".999"
constexpr std::size_t pathRoom = PATH_MAX + numberRoom + 1;

// One directory's recovery name: the base (PATH.save), and the room for a
// number after it. An empty base is a place that cannot be used.
struct Place {
    char path[pathRoom];
    std::size_t baseLength;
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

char sheetBytes[maxSheetBytes];  // the file's bytes, encoded where no allocation may happen

void prepare(Place& place, const std::string& base) {
    const bool fits = base.size() + numberRoom < sizeof place.path;
    place.baseLength = fits ? base.copy(place.path, base.size()) : 0;
    place.path[place.baseLength] = '\0';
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
    return std::string(home) + "/" + baseName(path) + ".save";
}

// The name with number n (none for 0) in the place's buffer.
void setNumber(Place& place, int n) {
    char* end = place.path + place.baseLength;
    if (n > 0) {
        char digits[numberRoom];
        int count = 0;
        for (; n > 0; n /= 10) digits[count++] = static_cast<char>('0' + n % 10);
        *end++ = '.';
        while (count > 0) *end++ = digits[--count];
    }
    *end = '\0';
}

// O_EXCL: a file that appeared under the name since it was chosen is never
// replaced, and neither is a link that would lead elsewhere; the next
// number is tried instead.
int createFree(Place& place) {
    for (int n = 0; n <= maxNumber; ++n) {
        setNumber(place, n);
        if (beforeRecoveryCreate != nullptr) beforeRecoveryCreate(place.path);
        const int fd = open(place.path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Only its owner may read the unsaved picture, whatever the umask made of
// the mode; it may land in a shared directory.
bool writeTo(Place& place, std::string_view bytes) {
    if (place.baseLength == 0) return false;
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

// One line, written whole: pieces could be torn apart by another writer.
void reportWritten(const char* path) {
    static char line[pathRoom + 64];
    const char prefix[] = "kritzl: das ungesicherte Arbeitsblatt steht in ";
    std::size_t length = sizeof prefix - 1;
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
    const std::string given = *path != '\0' ? path : "kritzl";
    Edited& next = edited[1 - current];
    prepare(next.places[0], absoluteName(given) + ".save");
    prepare(next.places[1], homeName(given));
    next.sheet = &ws;
    next.written = ws;
    next.encode = fileRun.format->encode;
    next.form = fileRun.form;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    current = 1 - current;
}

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
        writeText("kritzl: das ungesicherte Arbeitsblatt konnte nicht gesichert werden\n");
}

}  // namespace kritzl
