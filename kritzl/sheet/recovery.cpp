// The recovery file: a free name found, the sheet written by the safe save.
#include "recovery.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "safesave.h"
#include "sheet.h"
#include "sheetfile.h"

namespace kritzl {
namespace {

constexpr int maxNumber = 999;  // a directory full of recovery files takes no more

// A dangling link counts as taken: a save would follow it elsewhere.
bool taken(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::string baseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::string(home) + "/" : std::string();
}

bool saveTo(const std::string& path, const std::string& bytes) {
    return !path.empty() && saveFile(path.c_str(), bytes) == SaveStatus::ok;
}

}  // namespace

std::string recoveryName(const std::string& directory) {
    std::string file = editor.fileName[0] != '\0' ? editor.fileName : "kritzl";
    std::string base = (directory.empty() ? file : directory + baseName(file)) + ".save";
    if (!taken(base)) return base;
    for (int n = 1; n <= maxNumber; ++n) {
        std::string numbered = base + "." + std::to_string(n);
        if (!taken(numbered)) return numbered;
    }
    return "";
}

std::string writeRecoveryFile(const Worksheet& ws) {
    std::string bytes;
    if (!unsavedWork() || !sheetFileBytes(ws, bytes)) return "";
    std::string path = recoveryName();
    if (saveTo(path, bytes)) return path;
    std::string home = homeDirectory();
    if (home.empty()) return "";
    path = recoveryName(home);
    return saveTo(path, bytes) ? path : "";
}

void recoverUnsavedWork() {
    if (!unsavedWork()) return;
    std::string path = writeRecoveryFile(worksheet);
    std::error_code ignored;
    if (!path.empty())
        std::fprintf(stderr, "kritzl: das ungesicherte Arbeitsblatt steht in %s\n",
                     std::filesystem::absolute(path, ignored).c_str());
    else
        std::fputs("kritzl: das ungesicherte Arbeitsblatt konnte nicht gesichert werden\n", stderr);
}

}  // namespace kritzl
