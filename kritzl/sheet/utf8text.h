// The worksheet as UTF-8 text and back: every code shown as its glyph, so
// that a picture can go into a chat, a README or a web page and come home.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "sheet.h"

namespace kritzl {

// Rows 0..lastRow of the worksheet, trailing blanks dropped, each ended by
// LF; every cell is its code page 437 glyph, codes 1..31 and 127 included.
std::string sheetAsUtf8(const Worksheet& ws);

// Why a text could not become a worksheet; line and column count from 1,
// columns as the text shows them (after Tabs).
struct TextRefusal {
    int line = 0, column = 0;
    std::string reason;  // German, UTF-8
};

// Clears ws and fills it from UTF-8 text: LF or CR LF line ends,
// a leading byte-order mark dropped, a Tab to the next multiple of 8
// columns. Refused: malformed UTF-8, a control character, a character that
// code page 437 lacks or that a sheet file cannot hold, anything but blanks
// beyond column 80, more than 72 lines. A refused text leaves ws undefined.
std::optional<TextRefusal> readUtf8Picture(std::string_view text, Worksheet& ws);

}  // namespace kritzl
