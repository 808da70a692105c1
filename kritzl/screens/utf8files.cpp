// Reading the prompted UTF-8 files of a kritzl -u run, and the German
// message of one that is no text picture.
#include "utf8files.h"

#include <cstdio>

#include "prompts.h"

namespace kritzl {

namespace {

constexpr std::size_t windowRowCells = 30;  // a row of the name window

std::string windowRow(std::string text) {
    text.resize(windowRowCells, ' ');
    return text;
}

// "Zeile L, Spalte C", or "Zeile L" alone when the column would not fit
// the row: blanks beyond column 80 may run on for ever.
std::string placeText(const TextRefusal& refusal) {
    const std::string line = "   Zeile " + std::to_string(refusal.line);
    const std::string withColumn = line + ", Spalte " + std::to_string(refusal.column);
    return withColumn.size() <= windowRowCells ? withColumn : line;
}

}  // namespace

std::string readingMessage(const Utf8Reading& reading) {
    if (reading.refusal) return windowRow("*** Datei kein UTF-8-Bild ***") + placeText(*reading.refusal);
    if (reading.readFailed) return "*** Lesefehler ***";
    return "";
}

std::optional<FileForm> promptUtf8Text(char* name, Worksheet& into) {
    FileForm form;
    std::FILE* file = promptFileToRead(name, [&](std::FILE* opened) {
        const Utf8Reading reading = readUtf8File(opened, into);
        form = reading.form;
        return readingMessage(reading);
    });
    if (file == nullptr) return std::nullopt;
    std::fclose(file);
    return form;
}

}  // namespace kritzl
