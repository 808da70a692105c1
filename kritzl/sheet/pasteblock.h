// Pasted text as a block of cells at the cursor.
#pragma once
#include <span>

#include "sheet.h"
#include "utf8text.h"

namespace kritzl {

// What a cell shows for a pasted character that has no code here.
constexpr std::uint8_t unknownCharMark = '?';

// Writes the text into the worksheet as a block whose top-left corner is
// the cursor: line k on cursor row + k, CR, LF and CR LF ending a line (a
// line end at the very end starts none), a Tab to the next multiple of 8
// columns from the cursor's column, a leading byte-order mark dropped,
// other control characters dropped, a character that code page 437 lacks
// or that `codes` leaves out one cell showing unknownCharMark. Every line
// is blank-filled to the widest one; what falls beyond row 71 or column 79
// is dropped. lastRow rises to the last row written. The cursor does not
// move; the result is where it goes: after the last pasted character, on
// column 79 at the most.
SheetCell pasteBlock(std::span<const char32_t> text, CodeSet codes);

}  // namespace kritzl
