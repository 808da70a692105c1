// The conversions as commands: open, convert through the worksheet,
// deliver, and say in one line what went wrong.
#include "convert.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "cp437.h"
#include "language.h"
#include "pngimage.h"
#include "psffont.h"
#include "safesave.h"
#include "sheet.h"
#include "sheetfile.h"
#include "svgimage.h"
#include "utf8text.h"

namespace kritzl {

namespace {

// Turns a picture file into text or an image, or UTF-8 text back into a picture file.
// runConversion opens the input and chooses the direction by the action. The exports share
// exportAs, which reads the picture into a Worksheet and passes it to a function of type Export;
// that gives the finished bytes, or nothing once it has reported why. The way back, fromUtf8,
// fills a Worksheet from text. Both directions end in deliver, which gets the bytes complete, so a
// failed read or conversion stops before the output is touched.
constexpr std::string_view standardStream = "-";  // as a file: standard input; as -o: standard output

using Input = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The deleter for streams.in, which belongs to the caller: with fclose in its place, letting go of
// the Input would close the program's standard input.
int keepOpen(std::FILE*) {
    return 0;
}

std::string shownName(const std::string& name) {
    return name == standardStream ? tr("Standardeingabe") : name;
}

// One line on standard error about `what`.
void say(Streams streams, const std::string& what, const std::string& text) {
    std::fprintf(streams.err, "kritzl: %s: %s\n", what.c_str(), text.c_str());
}

// Hands back the status along with the message, so that a caller can leave with one return
// statement.
int fail(Streams streams, const std::string& what, const std::string& reason) {
    say(streams, what, reason);
    return exitFailure;
}

// Why openForReading gave nothing, asked again of the file system.
std::string whyNotReadable(const std::string& name) {
    struct stat info;
    // A missing file or an unreachable path ends here. A directory passes stat and is caught by
    // the next test, and a regular file that still would not open is put down to its permissions.
    if (stat(name.c_str(), &info) != 0) return errno == ENOENT ? tr("Datei nicht vorhanden") : std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return tr("keine gewöhnliche Datei");
    return tr("keine Leseberechtigung");
}

// Standard input for "-", else the named regular file; nullptr when it will not open.
Input openInput(const std::string& name, Streams streams) {
    if (name == standardStream) return Input(streams.in, keepOpen);
    return Input(openForReading(name.c_str()), std::fclose);
}

int deliver(const std::string& bytes, const Command& command, Streams streams) {
    if (command.output && *command.output != standardStream) {
        const SaveStatus status = saveFile(command.output->c_str(), bytes);
        return status == SaveStatus::ok ? 0 : fail(streams, *command.output, tr(saveFailureReason(status)));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), streams.out) == bytes.size();
    // fflush stands first so that it runs even after a short fwrite. Buffered bytes may fail only
    // when they go out, so a full count from fwrite alone does not prove the write.
    if (std::fflush(streams.out) != 0 || !written) return fail(streams, tr("Standardausgabe"), tr("Schreibfehler"));
    return 0;
}

// Every line of `text` with `prefix` in front.
std::string prefixed(const std::string& text, const std::optional<std::string>& prefix) {
    if (!prefix) return text;
    std::string lines;
    for (std::size_t start = 0; start < text.size();) {
        // One past the line feed, so that the piece keeps it: "ab\ncd\n" gives the pieces 0 to 3
        // and 3 to 6. The text has to end in a line feed, because npos + 1 is 0 and would send
        // start back to the beginning.
        const std::size_t end = text.find('\n', start) + 1;
        lines += *prefix;
        lines.append(text, start, end - start);
        start = end;
    }
    return lines;
}

// An export's bytes, or nothing once it has said on err why not.
using Export = std::optional<std::string> (*)(const Worksheet&, const Command&, Streams);

std::optional<std::string> asUtf8(const Worksheet& picture, const Command& command, Streams) {
    return prefixed(sheetAsUtf8(picture), command.prefix);
}

std::optional<std::string> asAscii(const Worksheet& picture, const Command& command, Streams) {
    return prefixed(sheetAsAscii(picture), command.prefix);
}

std::optional<std::string> asSvg(const Worksheet& picture, const Command& command, Streams) {
    return pictureAsSvg(picture, command.colors.value_or(Palette::paper));
}

// In the font named with --font, else the system's console font.
std::optional<std::string> asPng(const Worksheet& picture, const Command& command, Streams streams) {
    // A font named with --font is taken without a search, and when it does not load there is no
    // falling back to the console font.
    const std::optional<std::string> path = command.font ? command.font : findConsoleFont();
    if (!path) {
        say(streams, "--to-png",
            printed(tr("keine Konsolenschrift mit allen Zeichen der Codepage 437 gefunden (%s aus dem Paket "
                       "console-data); --font SCHRIFT nennt eine"),
                    consoleFontPaths[0]));
        return std::nullopt;
    }
    const FontLoading loading = loadPsfFont(*path);
    if (!loading.font) {
        say(streams, *path, tr(loading.error.c_str()));
        return std::nullopt;
    }
    // Tested before anything is drawn, so a picture with a character the font lacks gives a
    // message and no image. The message names the code as a number and, through fromCp437, as the
    // character itself.
    if (const std::optional<std::uint8_t> code = missingGlyph(picture, *loading.font)) {
        say(streams, *path,
            printed(tr("kein Zeichen für Code %d (%s)"), *code, fromCp437(std::string(1, static_cast<char>(*code))).c_str()));
        return std::nullopt;
    }
    return pictureAsPng(picture, *loading.font, {command.scale.value_or(1), command.colors.value_or(Palette::screen)});
}

// The picture file read as the editor loads it, exported.
int exportAs(Export exporter, const Command& command, std::FILE* input, Streams streams) {
    Worksheet picture;
    clearCells(picture);
    const bool cut = readSheet(input, picture);
    // Comes before the cut is looked at and before the export, so that a picture read halfway is
    // not delivered as if it were whole.
    if (std::ferror(input)) return fail(streams, shownName(*command.file), tr("Lesefehler"));
    // A warning, not a failure: the export goes on with the rows that were read, and the exit
    // status is whatever the export and its delivery give.
    if (cut) say(streams, shownName(*command.file), tr("Datei zu groß (max. 1 Seite!), nur die ersten 72 Zeilen"));
    const std::optional<std::string> bytes = exporter(picture, command, streams);
    return bytes ? deliver(*bytes, command, streams) : exitFailure;
}

int fromUtf8(const Command& command, std::FILE* input, Streams streams) {
    Worksheet picture;
    const Utf8Reading reading = readUtf8File(input, picture, CodeSet::sheetFile);
    if (reading.refusal) {
        // refusalLine already carries the file's name, so this goes past say, which would put
        // another name in front.
        std::fprintf(streams.err, "kritzl: %s\n", refusalLine(shownName(*command.file), *reading.refusal).c_str());
        return exitFailure;
    }
    if (reading.readFailed) return fail(streams, shownName(*command.file), tr("Lesefehler"));
    return deliver(sheetFileBytes(picture), command, streams);
}

}  // namespace

std::string refusalLine(const std::string& name, const TextRefusal& refusal) {
    return printed(tr("%s, Zeile %d, Spalte %lld: %s"), name.c_str(), refusal.line,
                   static_cast<long long>(refusal.column), refusal.reason.c_str());
}

int runConversion(const Command& command, Streams streams) {
    // command.file must hold a value, since it is used without a test. The Input closes a named
    // file on every way out of this function.
    Input input = openInput(*command.file, streams);
    if (!input) return fail(streams, *command.file, whyNotReadable(*command.file));
    switch (command.action) {
    case Action::toUtf8:
        return exportAs(asUtf8, command, input.get(), streams);
    case Action::toAscii:
        return exportAs(asAscii, command, input.get(), streams);
    case Action::toPng:
        return exportAs(asPng, command, input.get(), streams);
    case Action::toSvg:
        return exportAs(asSvg, command, input.get(), streams);
    // Takes Action::fromUtf8 and whatever else has no case above, so a new export needs a case of
    // its own or its picture would be read as text.
    default:
        return fromUtf8(command, input.get(), streams);
    }
}

}  // namespace kritzl
