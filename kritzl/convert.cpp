// The conversions as commands: open, convert through the worksheet,
// deliver, and say in one line what went wrong.
#include "convert.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "safesave.h"
#include "sheet.h"
#include "sheetfile.h"
#include "utf8text.h"

namespace kritzl {

namespace {

constexpr std::string_view standardStream = "-";  // as a file: standard input; as -o: standard output

using Input = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

int keepOpen(std::FILE*) {
    return 0;
}

std::string shownName(const std::string& name) {
    return name == standardStream ? "Standardeingabe" : name;
}

// One line on standard error about `what`.
void say(Streams streams, const std::string& what, const std::string& text) {
    std::fprintf(streams.err, "kritzl: %s: %s\n", what.c_str(), text.c_str());
}

int fail(Streams streams, const std::string& what, const std::string& reason) {
    say(streams, what, reason);
    return exitFailure;
}

// Why openForReading gave nothing, asked again of the file system.
std::string whyNotReadable(const std::string& name) {
    struct stat info;
    if (stat(name.c_str(), &info) != 0) return errno == ENOENT ? "Datei nicht vorhanden" : std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return "keine gew\u00F6hnliche Datei";
    return "keine Leseberechtigung";
}

// Standard input for "-", else the named regular file; nullptr when it will not open.
Input openInput(const std::string& name, Streams streams) {
    if (name == standardStream) return Input(streams.in, keepOpen);
    return Input(openForReading(name.c_str()), std::fclose);
}

int deliver(const std::string& bytes, const Command& command, Streams streams) {
    if (command.output && *command.output != standardStream) {
        const SaveStatus status = saveFile(command.output->c_str(), bytes);
        return status == SaveStatus::ok ? 0 : fail(streams, *command.output, saveFailureReason(status));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), streams.out) == bytes.size();
    if (std::fflush(streams.out) != 0 || !written) return fail(streams, "Standardausgabe", "Schreibfehler");
    return 0;
}

// The picture file read as the editor loads it, as text.
int exportAs(std::string (*text)(const Worksheet&), const Command& command, std::FILE* input, Streams streams) {
    Worksheet picture;
    clearCells(picture);
    const bool cut = readSheet(input, picture);
    if (std::ferror(input)) return fail(streams, shownName(*command.file), "Lesefehler");
    if (cut) say(streams, shownName(*command.file), "Datei zu gro\u00DF (max. 1 Seite!), nur die ersten 72 Zeilen");
    return deliver(text(picture), command, streams);
}

int fromUtf8(const Command& command, std::FILE* input, Streams streams) {
    Worksheet picture;
    const Utf8Reading reading = readUtf8File(input, picture, CodeSet::sheetFile);
    if (reading.refusal) {
        std::fprintf(streams.err, "kritzl: %s\n", refusalLine(shownName(*command.file), *reading.refusal).c_str());
        return exitFailure;
    }
    if (reading.readFailed) return fail(streams, shownName(*command.file), "Lesefehler");
    return deliver(sheetFileBytes(picture), command, streams);
}

}  // namespace

std::string refusalLine(const std::string& name, const TextRefusal& refusal) {
    return name + ", Zeile " + std::to_string(refusal.line) + ", Spalte " + std::to_string(refusal.column) + ": " +
           refusal.reason;
}

int runConversion(const Command& command, Streams streams) {
    Input input = openInput(*command.file, streams);
    if (!input) return fail(streams, *command.file, whyNotReadable(*command.file));
    switch (command.action) {
    case Action::toUtf8:
        return exportAs(sheetAsUtf8, command, input.get(), streams);
    case Action::toAscii:
        return exportAs(sheetAsAscii, command, input.get(), streams);
    default:
        return fromUtf8(command, input.get(), streams);
    }
}

}  // namespace kritzl
