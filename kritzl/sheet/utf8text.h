// The worksheet as UTF-8 text and back: every code shown as its glyph, so
// that a picture can go into a chat, a README or a web page and come home,
// or be edited in place with the form of its file kept.
#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "sheet.h"
#include "sheetbytes.h"

namespace kritzl {

// Which codes a text may hold: those a sheet file can hold (the conversion
// to a sheet file), or every code 1..255 (a UTF-8 file edited in place,
// where • ◘ ○ ◙ ♪ → ← stand for 7, 8, 9, 10, 13, 26 and 27).
enum class CodeSet { sheetFile, every };
// Whether a code page 437 code may stand in a text of that set.
bool codeAllowed(int code, CodeSet codes);

// Why a text could not become a worksheet; line and column count from 1,
// columns as the text shows them (after Tabs).
struct TextRefusal {
    int line = 0;
    std::int64_t column = 0;  // blanks beyond column 80 may go on for ever
    std::string reason;       // German, UTF-8
};

// What reading a text gave. The worksheet was filled only when both the
// refusal and the read failure are absent.
struct Utf8Reading {
    std::optional<TextRefusal> refusal;  // the text is no picture
    bool readFailed = false;             // the file could not be read to its end
    FileForm form;                       // as the text was written
    bool accepted() const { return !refusal && !readFailed; }
};

// Fills ws (cleared first, lastRow the number of lines minus one) from UTF-8
// text: LF or CR LF line ends, a leading byte-order mark dropped, a Tab to
// the next multiple of 8 columns, blanks beyond column 80 dropped. Refused:
// malformed UTF-8, a control character, a character that code page 437
// lacks or that `codes` leaves out, anything but blanks beyond column 80,
// more than 72 lines. Reading stops at the first byte that decides a
// refusal and takes the file in small pieces, so any input, endless or
// huge, costs the same little memory. A refused or failed reading leaves
// ws as it was.
Utf8Reading readUtf8File(std::FILE* file, Worksheet& ws, CodeSet codes = CodeSet::every);
Utf8Reading readUtf8Text(std::string_view text, Worksheet& ws, CodeSet codes = CodeSet::every);

// The rows as a new file has them: LF, no mark.
std::string sheetAsUtf8(const Worksheet& ws);
// The rectangle of the block's corners, one line a row with its trailing
// blanks dropped, each ended by LF; empty for a block whose end lies above
// or left of its start.
std::string blockAsUtf8(const Worksheet& ws, const BlockCorners& block);
// The rows in printable ASCII, one character a cell, each line ended by LF.
std::string sheetAsAscii(const Worksheet& ws);

}  // namespace kritzl
