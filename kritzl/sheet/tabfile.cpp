// The tab line in both directions: written from the table, read back from
// the first piece of a tab file.
#include "tabfile.h"

#include "sheet.h"
#include "sheetfile.h"

#include <cstring>

namespace kritzl {

namespace {

constexpr int fieldWidth = 4;

// The number at the start of text (leading blanks skipped, an optional sign,
// then digits), or -1 when there is none or it is no column.
int columnAt(const char* text) {
    while (*text == ' ') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    if (*text < '0' || *text > '9') return -1;
    int value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value >= sheetCols) return -1;
    }
    return negative && value != 0 ? -1 : value;
}

}  // namespace

void writeTabField(char* line, int k) {
    const int value = editor.tabStops[k];
    char* field = line + fieldWidth * k;
    field[0] = char('0' + value / 10);
    field[1] = char('0' + value % 10);
    if (k < tabStopCount - 1) {
        field[2] = ' ';
        field[3] = ' ';
    }
}

void writeTabLine(char* line) {
    for (int k = 0; k < tabStopCount; ++k) writeTabField(line, k);
    line[tabLineLength] = 0;
}

bool readTabLine(std::FILE* file, char* line) {
    return readPiece(file, line, tabLineLength) > 0;
}

void tabStopsFromLine(const char* line) {
    const int length = int(std::strlen(line));
    for (int k = 0; k < tabStopCount; ++k) {
        const int offset = fieldWidth * k;
        const int column = offset < length ? columnAt(line + offset) : -1;
        editor.tabStops[k] = std::int16_t(column < 0 ? unusedTabStop : column);
    }
}

}  // namespace kritzl
