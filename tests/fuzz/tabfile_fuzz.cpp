// The tab-file loader on any bytes: every tab stop it sets is a column, and
// the tab line written from them reads back as the same stops.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "fuzz_support.h"
#include "sheet.h"
#include "tabfile.h"

using namespace kritzl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    editor = EditorState{};
    char line[tabLineLength + 1];
    std::memset(line, 0, sizeof line);
    if (!readTabLine(fuzz::streamOf(fuzz::textOf(data, size)).get(), line)) return 0;
    fuzz::require(std::strlen(line) <= tabLineLength, "the tab line fits its buffer");
    tabStopsFromLine(line);
    std::int16_t stops[tabStopCount];
    std::copy(std::begin(editor.tabStops), std::end(editor.tabStops), stops);
    for (std::int16_t stop : stops) fuzz::require(stop >= 0 && stop < sheetCols, "every tab stop is a column");

    char again[tabLineLength + 1];
    writeTabLine(again);
    fuzz::require(std::strlen(again) == tabLineLength, "a written tab line has its full length");
    tabStopsFromLine(again);
    fuzz::require(std::equal(std::begin(stops), std::end(stops), editor.tabStops), "the written line reads back");
    return 0;
}
