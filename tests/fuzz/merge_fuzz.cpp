// The merge reader: a form (loaded as a sheet), tab stops and a merge text,
// all from the input. Merged cells hold sheet characters only, nothing is
// written past a row, and lastRow stays a row.
#include <cstring>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "sheet.h"
#include "sheetfile.h"
#include "tabfile.h"
#include "merge.h"

using namespace kritzl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    clearSheet();
    readSheet(fuzz::streamOf(input.ConsumeRandomLengthString(sheetRows * (sheetCols + 2))).get(), worksheet);
    const std::string tabLine = input.ConsumeRandomLengthString(tabLineLength);
    tabStopsFromLine(tabLine.c_str());
    const std::string text = input.ConsumeRemainingBytesAsString();

    std::uint8_t before[sheetRows][rowBytes];
    std::memcpy(before, worksheet.sheet, sizeof worksheet.sheet);
    mergeFile(fuzz::streamOf(text).get());

    fuzz::require(worksheet.lastRow >= -1 && worksheet.lastRow < sheetRows, "worksheet.lastRow is a row or -1");
    for (int row = 0; row < sheetRows; ++row) {
        for (int col = 0; col < sheetCols; ++col)
            fuzz::require(worksheet.sheet[row][col] == before[row][col] || isSheetChar(worksheet.sheet[row][col]),
                          "merged cells hold sheet characters");
        fuzz::require(std::memcmp(worksheet.sheet[row] + sheetCols, before[row] + sheetCols, rowBytes - sheetCols) == 0,
                      "nothing is written past a row's last cell");
    }
    return 0;
}
