// Sheet text files: CP437 lines ended by CR LF, one line a worksheet row.
#include "sheetfile.h"

#include "screen.h"
#include "sheet.h"

namespace kritzl {

namespace {

constexpr int pieceBytes = 81;  // a line of 80 characters and its LF
constexpr int endMark = 0x1A;

// The file as the sheet format sees it: CR bytes dropped, and 0x1A (or a
// read error) ends it for good.
struct SheetStream {
    std::FILE* file;
    bool ended = false;

    int next() {
        while (!ended) {
            int c = std::fgetc(file);
            if (c == EOF || c == endMark) break;
            if (c != '\r') return c;
        }
        ended = true;
        return EOF;
    }
};

// Up to 81 bytes, ending after an LF; returns how many were read.
int readPiece(SheetStream& in, std::uint8_t (&piece)[pieceBytes]) {
    int length = 0;
    while (length < pieceBytes) {
        int c = in.next();
        if (c == EOF) break;
        piece[length++] = static_cast<std::uint8_t>(c);
        if (c == '\n') break;
    }
    return length;
}

void storePiece(int row, const std::uint8_t* piece, int length) {
    for (int col = 0; col < length && col < sheetCols; ++col) {
        if (piece[col] == 0) return;
        if (isSheetChar(piece[col])) sheet[row][col] = piece[col];
    }
}

void showLoadedRows() {
    clearScreen();
    for (int row = 0; row < 20 && row <= lastRow; ++row) {
        gotoCell(5 + row, 0);
        putText(reinterpret_cast<const char*>(sheet[row]));
    }
}

void showTooLong() {
    setAttr(attrInverse);
    gotoCell(5, 21);
    putText("****** Datei zu gro\xE1 (max. 1 Seite!) ******");
    setAttr(attrNormal);
}

void writeLineEnd(std::FILE* file) {
    std::fputs("\r\n", file);
}

}  // namespace

void loadSheet(std::FILE* file) {
    SheetStream in{file};
    std::uint8_t piece[pieceBytes];
    int row = 0;
    while (row < sheetRows) {
        int length = readPiece(in, piece);
        if (length == 0) break;
        storePiece(row++, piece, length);
    }
    lastRow = static_cast<std::int16_t>(row - 1);
    bool tooLong = lastRow == sheetRows - 1 && in.next() != EOF;
    showLoadedRows();
    if (tooLong) showTooLong();
}

void writeSheet(std::FILE* file) {
    for (int row = 0; row <= lastRow; ++row) {
        int last = sheetCols - 1;
        while (last >= 0 && sheet[row][last] == ' ') --last;
        for (int col = 0; col <= last; ++col) {
            if (sheet[row][col] == '\n')
                writeLineEnd(file);
            else
                std::fputc(sheet[row][col], file);
        }
        writeLineEnd(file);
    }
}

std::int16_t isSheetChar(int ch) {
    switch (ch & 0xFF) {
    case 7: case 8: case 9: case 10: case 13: case 26: case 27:
        return 0;
    default:
        return 1;
    }
}

}  // namespace kritzl
