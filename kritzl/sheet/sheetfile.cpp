// Sheet text files: CP437 lines ended by CR LF, one line a worksheet row.
#include "sheetfile.h"

#include "sheetbytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kritzl {

namespace {

constexpr int endMark = 0x1A;

// The next byte as the sheet format sees it, or EOF. The end mark goes back
// into the stream, so that it ends every later read as well.
int nextByte(std::FILE* file) {
    if (std::ferror(file)) return EOF;
    for (;;) {
        const int c = std::getc(file);
        if (c == endMark) {
            std::ungetc(c, file);
            return EOF;
        }
        if (c != '\r') return c;
    }
}

void storePiece(Worksheet& ws, int row, const char* piece, int length) {
    for (int col = 0; col < length && col < sheetCols; ++col) {
        const auto byte = static_cast<std::uint8_t>(piece[col]);
        if (byte == 0) return;
        if (isSheetChar(byte)) ws.sheet[row][col] = byte;
    }
}

}  // namespace

int readPiece(std::FILE* file, char* piece, int maxBytes) {
    int length = 0;
    while (length < maxBytes) {
        const int c = nextByte(file);
        if (c == EOF) break;
        piece[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (length > 0) piece[length] = 0;
    return length;
}

// O_NONBLOCK so that a pipe with no writer cannot hold the open; the type is
// taken from the open descriptor, so nothing can be swapped in between.
std::FILE* openForReading(const char* name) {
    int fd = open(name, O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat info;
    std::FILE* file = nullptr;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
        file = fdopen(fd, "r");
    if (file == nullptr) close(fd);
    return file;
}

bool readSheet(std::FILE* file, Worksheet& ws) {
    char piece[pieceBytes + 1];
    int row = 0;
    while (row < sheetRows) {
        const int length = readPiece(file, piece, pieceBytes);
        if (length == 0) break;
        storePiece(ws, row++, piece, length);
    }
    ws.lastRow = static_cast<std::int16_t>(row - 1);
    return ws.lastRow == sheetRows - 1 && nextByte(file) != EOF;
}

std::string sheetFileBytes(const Worksheet& ws) {
    std::string bytes(maxSheetBytes, '\0');
    bytes.resize(encodeSheet(ws, bytes.data()));
    return bytes;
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
