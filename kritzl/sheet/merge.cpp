// The merge reader: the "$"-separated fields of a text put at the tab stops
// of the rows of a form marked with "$", one text line per marked row.
#include "merge.h"

#include <cstring>

#include "sheet.h"
#include "sheetfile.h"

namespace kritzl {

namespace {

constexpr int mergeFields = 19;  // entry 19 only ever serves Tab
constexpr char mark = '$';

// The line ends at its last byte or at a 0 byte.
bool lineEnds(const char* line, int length, int pos) {
    return pos >= length || line[pos] == 0;
}

void placeLine(int row, const char* line, int length) {
    int pos = 0;
    for (int k = 0; k < mergeFields && pos < sheetCols; ++k) {
        for (int d = 0; line[pos] != mark && editor.tabStops[k] + d < sheetCols; ++pos, ++d) {
            if (lineEnds(line, length, pos)) return;
            // Control characters take their column but leave the picture.
            if (isSheetChar(std::uint8_t(line[pos]))) worksheet.sheet[row][editor.tabStops[k] + d] = std::uint8_t(line[pos]);
        }
        if (lineEnds(line, length, pos)) return;
        // Skips the "$", or drops the first character that no longer fitted.
        ++pos;
    }
}

// Each line that nextLine gives (its byte count, 0 at the end) into the
// next marked row.
template <class NextLine>
void mergeLines(NextLine nextLine) {
    int target = takeMarkedRow(0);
    char line[pieceBytes + 1];
    for (;;) {
        const int length = nextLine(line);
        if (length == 0) break;
        placeLine(target, line, length);
        target = takeMarkedRow(target + 1);
        if (target >= sheetRows) break;
    }
    if (target - 1 > worksheet.lastRow) worksheet.lastRow = std::int16_t(target - 1);
}

}  // namespace

void mergeFile(std::FILE* file) {
    mergeLines([file](char* line) { return readPiece(file, line, pieceBytes); });
}

// A row as the piece a file gives: its cells up to the last used one and
// the LF, so that an empty line is a line too.
void mergeText(const Worksheet& text) {
    int row = 0;
    mergeLines([&](char* line) {
        if (row > text.lastRow) return 0;
        const int length = lastUsedCol(text, row) + 1;
        std::memcpy(line, text.sheet[row++], std::size_t(length));
        line[length] = '\n';
        line[length + 1] = 0;
        return length + 1;
    });
}

int takeMarkedRow(int from) {
    for (int r = from; r <= worksheet.lastRow; ++r) {
        for (int c = 0; c < sheetCols; ++c) {
            if (worksheet.sheet[r][c] == mark) {
                worksheet.sheet[r][c] = ' ';
                return r;
            }
        }
    }
    return from;
}

}  // namespace kritzl
