// The prompted file loaded or merged, and the German message of one that is
// not taken.
#include "loadprompt.h"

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

std::string loadingMessage(const Loading& loading) {
    if (!loading.opened) return missingFileText;
    if (loading.refusal) return windowRow("*** Datei kein UTF-8-Bild ***") + placeText(*loading.refusal);
    if (loading.readFailed) return "*** Lesefehler ***";
    return "";
}

Loading promptLoad(char* name, const std::function<Loading(const char* path)>& load) {
    Loading loading;
    promptFileToUse(name, [&](const char* path) {
        loading = load(path);
        return loadingMessage(loading);
    });
    return loading;
}

}  // namespace kritzl
