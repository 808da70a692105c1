// Random key streams and pastes through the whole program, every screen reached by its
// own keys, in a directory of its own that holds a picture, a form, a merge
// text, a tab file and a folder. The scripted display of the tests stands in
// for the terminal; the program's own start-up resets it for each stream.
// Whatever the keys, the program must not crash or hang, and its state must
// stay on the sheet and the screen.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "cp437.h"
#include "editor.h"
#include "fuzz_support.h"
#include "safesave.h"
#include "scripted_display.h"
#include "sheet.h"
#include "sheetwindow.h"

using namespace kritzl;
using kritzl::test::script;
namespace fs = std::filesystem;

namespace {

// Longer streams find nothing new, only take longer.
constexpr std::size_t maxKeyBytes = 2048;

struct SeedFile {
    const char* name;
    const char* bytes;
};

const SeedFile seedFiles[] = {
    {"bild.txt", "\xC9\xCD\xCD\xBB\r\n\xBA  \xBA  Haus\r\n\xC8\xCD\xCD\xBC\r\n"},
    {"form.txt", "Name: $          Ort: $\r\n\r\nDatum: $\r\n"},
    {"daten.txt", "Meier$Berlin\r\nMai\r\nSchulz$Bonn\r\n"},
    {"tabs.tab", "05  10  15  20  25  30  35  40  45  50  55  60  65  70  75  79  79  79  79  79\r\n"},
};

// One directory per process, in memory where there is one, since saves sync
// their files. libFuzzer ends its processes without the exit handlers, so
// each start clears the directories of processes that are gone.
fs::path makeWorkDirectory() {
    const fs::path memory = "/dev/shm";
    const fs::path base = (fs::is_directory(memory) ? memory : fs::temp_directory_path()) / "kritzl-fuzz";
    std::error_code ignored;
    fs::create_directories(base, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(base, ignored)) {
        const pid_t pid = static_cast<pid_t>(std::atol(entry.path().filename().c_str()));
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ignored);
    }
    const fs::path dir = base / std::to_string(getpid());
    fs::remove_all(dir, ignored);
    if (!fs::create_directory(dir, ignored)) std::abort();
    return dir;
}

// The directory as every stream finds it: the seed files, a folder, nothing else.
void restoreDirectory(const fs::path& dir) {
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename() == "ordner" && entry.is_directory() && !entry.is_symlink()) continue;
        fs::remove_all(entry.path());
    }
    fs::create_directory(dir / "ordner");
    for (const SeedFile& file : seedFiles) std::ofstream(dir / file.name, std::ios::binary) << file.bytes;
}

const fs::path& workDirectory() {
    static const fs::path dir = [] {
        fs::path made = makeWorkDirectory();
        if (chdir(made.c_str()) != 0) std::abort();
        return made;
    }();
    return dir;
}

// The bytes after 0, 0 and a length byte, that many of them, as a paste of
// code page 437 text, CR and LF as line ends.
std::size_t queuePaste(const std::uint8_t* data, std::size_t size) {
    const std::size_t length = std::min<std::size_t>(data[0], size - 1);
    std::u32string text;
    for (std::size_t i = 1; i <= length; ++i)
        text += data[i] == '\r' || data[i] == '\n' ? char32_t{data[i]} : cp437ToUnicode(data[i]);
    script().queued.push_back(pasteOf(std::move(text)));
    return length + 1;
}

// A 0 byte and the byte after it are one extended key, as the keyboard gives
// them; 0, 0 starts a paste.
void queueKeys(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && i + 2 < size && data[i + 1] == 0)
            i += 1 + queuePaste(data + i + 2, size - i - 2);
        else if (data[i] == 0 && i + 1 < size)
            script().queued.push_back(extendedCode(data[++i]));
        else
            script().queued.push_back(data[i]);
    }
}

void checkState() {
    fuzz::require(editor.cursorRow >= 0 && editor.cursorRow < sheetRows, "editor.cursorRow is a sheet row");
    fuzz::require(editor.cursorCol >= 0 && editor.cursorCol < sheetCols, "editor.cursorCol is a column");
    fuzz::require(sheetWindow.screenRow >= sheetWindow.firstRow && sheetWindow.screenRow <= sheetWindow.bottomRow(),
                  "sheetWindow.screenRow is a window row");
    const int top = sheetWindow.topRow();
    fuzz::require(top >= 0 && top <= sheetRows - sheetWindow.rows, "the window shows sheet rows only");
    fuzz::require(worksheet.lastRow >= -1 && worksheet.lastRow < sheetRows, "worksheet.lastRow is a row or -1");
    for (std::int16_t stop : editor.tabStops) fuzz::require(stop >= 0 && stop < sheetCols, "every tab stop is a column");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > maxKeyBytes) return 0;
    restoreDirectory(workDirectory());
    fileOps = systemFileOps;
    fileOps.fsync = [](int) { return 0; };

    // The first byte: started with a file named on the command line or not.
    script().clear();
    setDisplay(&script());
    startProgram(data[0] & 1 ? readStart("bild.txt", sheetFiles) : StartOptions{});
    queueKeys(data + 1, size - 1);
    try {
        outerLoop();
    } catch (const std::runtime_error&) {
        // The script ran out while a screen still waited for its answer.
    }
    checkState();
    return 0;
}
