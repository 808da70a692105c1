// The prompted file loaded or merged, and the message of one that is not
// taken.
#include "loadprompt.h"

#include "cp437.h"
#include "language.h"
#include "prompts.h"
#include "screen.h"
#include "sheetwindow.h"

#include <algorithm>
#include <string_view>

namespace kritzl {

namespace {

constexpr std::size_t reasonRows = 2;  // the rows below a typed name

std::string windowRow(std::string text) {
    text.resize(nameWindowRowCells, ' ');
    return text;
}

// "Zeile L, Spalte C", or "Zeile L" alone when the column would not fit
// the row: blanks beyond column 80 may run on for ever.
std::string placeText(const TextRefusal& refusal) {
    const std::string withColumn =
        toCp437(printed(tr("   Zeile %d, Spalte %lld"), refusal.line, static_cast<long long>(refusal.column)));
    if (withColumn.size() <= nameWindowRowCells) return withColumn;
    return toCp437(printed(tr("   Zeile %d"), refusal.line));
}

// The reason's typographic quotes, which code page 437 lacks, as plain ones.
std::string plainQuotes(std::string text) {
    for (const std::string_view quote : {"\u201E", "\u201C"})
        for (std::size_t at = text.find(quote); at != std::string::npos; at = text.find(quote))
            text.replace(at, quote.size(), 1, '"');
    return text;
}

// The reason in whole words over the rows left below the place, indented as
// the place is; nothing where it would not fit.
std::string reasonText(const std::string& reason) {
    const std::string indent = "   ";
    std::string rows, row;
    std::size_t count = 0;
    auto endRow = [&] {
        rows += windowRow(indent + row);
        row.clear();
        ++count;
    };
    const std::string cells = toCp437Cells(plainQuotes(reason));
    for (std::size_t start = 0; start < cells.size();) {
        const std::size_t end = std::min(cells.find(' ', start), cells.size());
        const std::string word = cells.substr(start, end - start);
        if (!row.empty() && indent.size() + row.size() + 1 + word.size() > nameWindowRowCells) endRow();
        row += (row.empty() ? "" : " ") + word;
        if (indent.size() + row.size() > nameWindowRowCells) return "";
        start = end + 1;
    }
    if (!row.empty()) endRow();
    return count <= reasonRows ? rows : "";
}

}  // namespace

std::string loadingMessage(const Loading& loading) {
    if (!loading.opened) return missingFileMessage();
    if (loading.refusal) {
        const std::string place = placeText(*loading.refusal);
        const std::string reason = reasonText(loading.refusal->reason);
        return windowRow(toCp437(tr("*** Datei kein UTF-8-Bild ***"))) + (reason.empty() ? place : windowRow(place) + reason);
    }
    if (loading.readFailed) return toCp437(tr("*** Lesefehler ***"));
    return "";
}

void showUtf8Hint(const Loading& loading) {
    if (!loading.utf8Picture) return;
    setAttr(attrInverse);
    gotoCell(SheetWindow::firstRow + (loading.cut ? 1 : 0), 20);
    putText(toCp437(tr("*** UTF-8-Bild? Mit kritzl -u öffnen ***")).c_str());
    setAttr(attrNormal);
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
