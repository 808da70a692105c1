// Pictures for the image tests and benchmarks, written as they look.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "sheet.h"
#include "utf8text.h"

namespace kritzl::test {

// The worksheet of a UTF-8 picture; a picture the reader refuses is a
// mistake in the test, thrown as one.
inline Worksheet pictureOf(std::string_view text) {
    Worksheet ws;
    if (readUtf8Text(text, ws).refusal) throw std::invalid_argument("no picture: " + std::string(text));
    return ws;
}

// A box of double lines with a single-line divider, text in its fields.
inline const std::string boxAndText =
    "\u2554\u2550\u2550\u2550\u2564\u2550\u2550\u2550\u2557\n"  // ╔═══╤═══╗
    "\u2551ab \u2502 \u263A \u2551\n"                                // ║ab │ ☺ ║
    "\u255F\u2500\u2500\u2500\u253C\u2500\u2500\u2500\u2562\n"  // ╟───┼───╢
    "\u2551&< \u2502 x \u2551\n"                                    // ║&< │ x ║
    "\u255A\u2550\u2550\u2550\u2567\u2550\u2550\u2550\u255D\n";  // ╚═══╧═══╝

}  // namespace kritzl::test
