// The sheet loader on any bytes: the rows it loads are written and loaded
// again, and the second load must give the same worksheet and the same bytes.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "safesave.h"
#include "sheet.h"
#include "sheetfile.h"

using namespace kritzl;

namespace {

struct Sheet {
    std::uint8_t cells[sheetRows][rowBytes];
    std::int16_t last;
};

Sheet loaded(std::string_view bytes) {
    clearSheet();
    readSheet(fuzz::streamOf(bytes).get(), worksheet);
    Sheet copy;
    std::memcpy(copy.cells, worksheet.sheet, sizeof worksheet.sheet);
    copy.last = worksheet.lastRow;
    return copy;
}

std::string written() {
    return sheetFileBytes(worksheet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Sheet first = loaded(fuzz::textOf(data, size));
    fuzz::require(first.last >= -1 && first.last < sheetRows, "worksheet.lastRow is a row or -1");
    for (int row = 0; row < sheetRows; ++row)
        for (int col = 0; col < sheetCols; ++col)
            fuzz::require(isSheetChar(first.cells[row][col]), "only sheet characters are loaded");

    const std::string bytes = written();
    const Sheet second = loaded(bytes);
    fuzz::require(second.last == first.last, "a reload has as many rows");
    fuzz::require(std::memcmp(second.cells, first.cells, sizeof first.cells) == 0, "a reload has the same cells");
    fuzz::require(written() == bytes, "a second write gives the same bytes");
    return 0;
}
