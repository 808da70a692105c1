// The worksheet as UTF-8 text, and UTF-8 text read into the worksheet, a
// byte at a time, with the reasons for refusing what a sheet cannot hold.
#include "utf8text.h"

#include <cstdio>
#include <type_traits>

#include "cp437.h"
#include "language.h"
#include "sheet.h"
#include "sheetfile.h"

namespace kritzl {

namespace {

constexpr char32_t byteOrderMarkChar = 0xFEFF;
constexpr int tabWidth = 8;
constexpr int endOfInput = -1;

// The bytes of a stream, a block at a time: the reading never holds more.
class FileBytes {
public:
    explicit FileBytes(std::FILE* file) : file_(file) {}
    int next() {
        if (pos_ == size_) {
            size_ = std::fread(block_, 1, sizeof block_, file_);
            pos_ = 0;
            if (size_ == 0) return endOfInput;
        }
        return block_[pos_++];
    }
    bool failed() const { return std::ferror(file_) != 0; }

private:
    std::FILE* file_;
    unsigned char block_[4096];
    std::size_t pos_ = 0, size_ = 0;
};

class TextBytes {
public:
    explicit TextBytes(std::string_view text) : text_(text) {}
    int next() { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : endOfInput; }
    bool failed() const { return false; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string codePoint(char32_t ch) {
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(ch));
    return number;
}

// The number, and the character itself as the text holds it.
std::string shown(char32_t ch, std::string_view utf8) {
    return printed(tr("%s „%s“"), codePoint(ch).c_str(), std::string(utf8).c_str());
}

std::string invalidByte(unsigned char byte) {
    return printed(tr("ungültiges UTF-8 (Byte 0x%02X)"), byte);
}

std::string controlCharacter(char32_t ch) {
    return printed(tr("Steuerzeichen %s"), codePoint(ch).c_str());
}

// Why the character cannot stand in a cell; empty when it can. Control
// characters have no glyph, and in a sheet file the glyphs of the codes
// that its reading drops would not come back.
std::string refusalOf(char32_t ch, std::string_view utf8, CodeSet codes) {
    if (ch < 0x20 || ch == 0x7F) return controlCharacter(ch);
    const int code = unicodeToCp437(ch);
    if (code < 0) return printed(tr("%s fehlt in Codepage 437"), shown(ch, utf8).c_str());
    if (!codeAllowed(code, codes))
        return printed(tr("%s (Code %d) kann in einer Bilddatei nicht stehen"), shown(ch, utf8).c_str(), code);
    return {};
}

// The character that `lead` starts, its bytes in utf8; invalidUtf8 when the
// sequence is malformed. A byte that breaks a sequence is not given back:
// the text is refused there in any case.
template <class Bytes>
char32_t nextCharacter(Bytes& bytes, int lead, std::string& utf8) {
    utf8.assign(1, static_cast<char>(lead));
    const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(lead));
    if (length == 0) return invalidUtf8;
    while (utf8.size() < length) {
        const int byte = bytes.next();
        if (byte == endOfInput || (byte & 0xC0) != 0x80) return invalidUtf8;
        utf8 += static_cast<char>(byte);
    }
    std::size_t pos = 0;
    return nextUtf8(utf8, pos);
}

// One pass over the bytes into a worksheet of its own, which reaches the
// caller's only when the whole text was accepted.
template <class Bytes>
class PictureReader {
public:
    PictureReader(Bytes& bytes, CodeSet codes) : bytes_(bytes), codes_(codes) {
        clearCells(picture_);
        picture_.lastRow = -1;
    }

    Utf8Reading read(Worksheet& ws) {
        Utf8Reading reading;
        reading.refusal = readAll(reading.form);
        reading.readFailed = !reading.refusal && bytes_.failed();
        if (reading.accepted()) ws = picture_;
        return reading;
    }

private:
    std::optional<TextRefusal> readAll(FileForm& form) {
        bool lineEndSeen = false;
        bool first = true;
        for (int byte = bytes_.next(); byte != endOfInput; byte = bytes_.next(), first = false) {
            if (row_ == sheetRows) return refusal(tr("mehr als 72 Zeilen (max. 1 Seite)"));
            if (byte == '\n' || (byte == '\r' && crLfFollows())) {
                if (!lineEndSeen) form.crLf = byte == '\r';
                lineEndSeen = true;
                endLine();
            } else if (byte == '\r') {
                return refusal(controlCharacter(U'\r'));
            } else if (byte == ' ') {
                skipBlank();  // the common case, and all there is of a line of endless blanks
            } else {
                const char32_t ch = nextCharacter(bytes_, byte, utf8_);
                if (first && ch == byteOrderMarkChar) {
                    form.byteOrderMark = true;
                    continue;
                }
                if (auto refused = place(ch, static_cast<unsigned char>(byte))) return refused;
            }
        }
        return std::nullopt;
    }

    // After a CR: an LF, or the end of the text, ends the line with it.
    bool crLfFollows() {
        const int byte = bytes_.next();
        return byte == '\n' || byte == endOfInput;
    }

    void endLine() {
        picture_.lastRow = static_cast<std::int16_t>(row_++);
        col_ = 0;
    }

    // Blanks beyond column 80 are trailing blanks that a save drops anyway.
    void skipBlank() {
        picture_.lastRow = static_cast<std::int16_t>(row_);
        ++col_;
    }

    // Any other character into its cell; beyond column 80 it is refused.
    std::optional<TextRefusal> place(char32_t ch, unsigned char lead) {
        picture_.lastRow = static_cast<std::int16_t>(row_);
        if (ch == U'\t') {
            col_ = (col_ / tabWidth + 1) * tabWidth;
            return std::nullopt;
        }
        if (ch == invalidUtf8) return refusal(invalidByte(lead));
        if (std::string reason = refusalOf(ch, utf8_, codes_); !reason.empty()) return refusal(reason);
        if (col_ >= sheetCols) return refusal(printed(tr("breiter als 80 Spalten: %s"), shown(ch, utf8_).c_str()));
        picture_.sheet[row_][col_++] = static_cast<std::uint8_t>(unicodeToCp437(ch));
        return std::nullopt;
    }

    TextRefusal refusal(std::string reason) const { return {row_ + 1, col_ + 1, std::move(reason)}; }

    Bytes& bytes_;
    CodeSet codes_;
    Worksheet picture_{};
    int row_ = 0;           // the line being read, from 0
    std::int64_t col_ = 0;  // the column the next character takes, from 0
    std::string utf8_;      // the bytes of the character being placed
};

template <class Bytes>
Utf8Reading readPicture(Bytes&& bytes, Worksheet& ws, CodeSet codes) {
    return PictureReader<std::remove_reference_t<Bytes>>(bytes, codes).read(ws);
}

}  // namespace

bool codeAllowed(int code, CodeSet codes) {
    return codes == CodeSet::every || isSheetChar(code);
}

Utf8Reading readUtf8File(std::FILE* file, Worksheet& ws, CodeSet codes) {
    return readPicture(FileBytes(file), ws, codes);
}

Utf8Reading readUtf8Text(std::string_view text, Worksheet& ws, CodeSet codes) {
    return readPicture(TextBytes(text), ws, codes);
}

std::string sheetAsUtf8(const Worksheet& ws) {
    std::string bytes(maxSheetBytes, '\0');
    bytes.resize(encodeUtf8Sheet(ws, FileForm{}, bytes.data()));
    return bytes;
}

std::string blockAsUtf8(const Worksheet& ws, const BlockCorners& block) {
    if (block.endCol < block.startCol) return {};
    std::string bytes(maxSheetBytes, '\0');
    bytes.resize(encodeUtf8Block(ws, block, bytes.data()));
    return bytes;
}

std::string sheetAsAscii(const Worksheet& ws) {
    std::string text;
    for (int row = 0; row <= ws.lastRow; ++row) {
        const auto cells = reinterpret_cast<const char*>(ws.sheet[row]);
        std::string line = toAscii(std::string_view(cells, lastUsedCol(ws, row) + 1));
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace kritzl
