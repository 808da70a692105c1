// Pasted text laid out in lines of cells, then written over the sheet as a
// block copy writes, clipped at the sheet's edges.
#include "pasteblock.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "cp437.h"

namespace kritzl {

namespace {

constexpr char32_t byteOrderMark = 0xFEFF;
constexpr int tabWidth = 8;

bool isControl(char32_t ch) {
    return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

// The lines, cut where the sheet ends right of `firstCol`, blanks where a
// Tab passed over columns; no more lines than the sheet has rows from the
// first one on.
class PasteLines {
public:
    PasteLines(int firstCol, int rowsLeft, CodeSet codes)
        : room_(sheetCols - firstCol), rowsLeft_(rowsLeft), codes_(codes) {
        // One line exists before any text is read, so put() has a line to append to and
        // pasteBlock() finds at least one row even for empty text.
        lines_.emplace_back();
    }

    void add(std::span<const char32_t> text) {
        // Stops as soon as one line more than fits has been opened; that surplus line is still
        // empty, so it never widens the block, and pasteBlock() leaves it out.
        for (std::size_t i = 0; i < text.size() && !full(); ++i) {
            const char32_t ch = text[i];
            const bool crLf = ch == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n';
            if (ch == U'\n' || ch == U'\r') {
                if (crLf) ++i;
                // A line end with nothing after it opens no line: "a" and one LF give one line,
                // "a" and two LFs give two.
                if (i + 1 < text.size()) newLine();
            } else if (ch == U'\t') {
                // Column 3 goes to 8, column 8 to 16. No cells are stored here; put() adds the
                // blanks if a character follows, while widest_ counts the columns at once.
                col_ = (col_ / tabWidth + 1) * tabWidth;
                widest_ = std::max(widest_, std::min(col_, room_));
            } else if (!isControl(ch) && !(i == 0 && ch == byteOrderMark)) {
                put(cellCode(ch));
            }
        }
    }

    const std::vector<std::vector<std::uint8_t>>& lines() const { return lines_; }
    int widest() const { return widest_; }

private:
    bool full() const { return static_cast<int>(lines_.size()) > rowsLeft_; }

    void newLine() {
        lines_.emplace_back();
        col_ = 0;
    }

    std::uint8_t cellCode(char32_t ch) const {
        const int code = unicodeToCp437(ch);
        return code >= 0 && codeAllowed(code, codes_) ? static_cast<std::uint8_t>(code) : unknownCharMark;
    }

    void put(std::uint8_t code) {
        if (col_ < room_) {
            std::vector<std::uint8_t>& line = lines_.back();
            // Adds blanks only after a Tab; otherwise the line is already col_ cells long.
            line.resize(static_cast<std::size_t>(col_), ' ');
            line.push_back(code);
        }
        ++col_;
        widest_ = std::max(widest_, std::min(col_, room_));
    }

    int room_, rowsLeft_;
    CodeSet codes_;
    std::vector<std::vector<std::uint8_t>> lines_;
    int col_ = 0;
    int widest_ = 0;
};

}  // namespace

SheetCell pasteBlock(std::span<const char32_t> text, CodeSet codes) {
    const int top = editor.cursorRow, left = editor.cursorCol;
    PasteLines paste(left, sheetRows - top, codes);
    paste.add(text);
    const auto& lines = paste.lines();
    const int rows = std::min(static_cast<int>(lines.size()), sheetRows - top);
    for (int i = 0; i < rows; ++i) {
        std::uint8_t* row = worksheet.sheet[top + i] + left;
        // Blanks go over the full width first, so short lines cover old cells too. widest() is
        // capped at the columns left, which keeps both writes off the terminator bytes.
        std::fill(row, row + paste.widest(), ' ');
        std::copy(lines[i].begin(), lines[i].end(), row);
    }
    const int lastRow = top + rows - 1;
    if (lastRow > worksheet.lastRow) worksheet.lastRow = static_cast<std::int16_t>(lastRow);
    const int lastLength = static_cast<int>(lines[rows - 1].size());
    // With left at 78 and "abcd" pasted, two cells fit, and 78 + 2 is held to 79.
    return {lastRow, std::min(left + lastLength, sheetCols - 1)};
}

}  // namespace kritzl
