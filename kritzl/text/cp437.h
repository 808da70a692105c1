// Code page 437: the glyph of every code, and the way back from Unicode.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kritzl {

// The Unicode glyph shown for a CP437 code (0 and 32 show as blanks).
char32_t cp437ToUnicode(std::uint8_t code);
// The same glyph as its UTF-8 bytes, from a table made before the program
// runs: writing it needs no allocation and no locale, so a crash handler
// may write a UTF-8 file too. Every glyph lies in the BMP: 3 bytes at most.
struct Utf8Glyph {
    char bytes[3];
    std::uint8_t length;
};
const Utf8Glyph& utf8Glyph(std::uint8_t code);
// The CP437 code of a Unicode character, or -1 when code page 437 lacks it.
int unicodeToCp437(char32_t ch);
// The printable ASCII character that stands for a code where only ASCII
// will do: lines, corners and blocks by their shape, letters by their base
// letter, "?" for what has no likeness.
char cp437ToAscii(std::uint8_t code);
// What nextUtf8 gives for a malformed sequence.
constexpr char32_t invalidUtf8 = 0xFFFFFFFF;
// The bytes of the UTF-8 sequence that `lead` starts; 0 for a byte that
// starts none.
std::size_t utf8SequenceLength(unsigned char lead);
// Decodes the UTF-8 character at text[pos] and moves pos past it. A sequence
// that is cut short, overlong, a surrogate or beyond U+10FFFF gives
// invalidUtf8.
char32_t nextUtf8(std::string_view text, std::size_t& pos);
// A UTF-8 text (as written in our sources) as a CP437 byte string;
// characters that code page 437 lacks are dropped.
std::string toCp437(std::string_view utf8);
// A UTF-8 text from outside (a file name) as CP437 cells, one a character:
// what code page 437 lacks, a control character or a malformed byte is a
// "?" cell, so that every character of the text still takes its place.
std::string toCp437Cells(std::string_view utf8);
// A CP437 byte string as UTF-8.
std::string fromCp437(std::string_view cp437);
// A CP437 byte string as printable ASCII, one character a code.
std::string toAscii(std::string_view cp437);

}  // namespace kritzl
