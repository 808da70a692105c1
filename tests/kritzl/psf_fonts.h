// Test support: small console fonts of both PSF versions, made byte by
// byte, to read and to draw with.
#pragma once
#include <string>

namespace kritzl::test {

// Glyph i of a made font: every row the byte 0x80 >> i (one pixel in
// column i), so that the first eight glyphs are told apart by their
// bitmaps; the others are blank.
inline std::string glyphBitmaps(int count, int height) {
    std::string bits;
    for (int glyph = 0; glyph < count; ++glyph) bits.append(static_cast<std::size_t>(height), static_cast<char>(glyph < 8 ? 0x80 >> glyph : 0));
    return bits;
}

inline std::string le16(unsigned v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

inline std::string le32(unsigned v) {
    return le16(v & 0xFFFF) + le16(v >> 16);
}

// PSF 1, 256 glyphs of 8 x 4 with a table: glyph 0 draws 'A' and U+2554
// (╔), glyph 1 'B' and, only as the start of a sequence, 'C'; glyph 2 ' '.
inline std::string psf1Font(unsigned char mode = 2) {
    std::string font = std::string("\x36\x04", 2) + static_cast<char>(mode) + '\x04' + glyphBitmaps(256, 4);
    font += le16('A') + le16(0x2554) + le16(0xFFFF);
    font += le16('B') + le16(0xFFFE) + le16('C') + le16(0x0301) + le16(0xFFFF);
    font += le16(' ') + le16(0xFFFF);
    for (int glyph = 3; glyph < 256; ++glyph) font += le16(0xFFFF);
    return font;
}

// PSF 2, 3 glyphs of 8 x 5, the same table in UTF-8.
inline std::string psf2Font(unsigned flags = 1) {
    std::string font = "\x72\xB5\x4A\x86" + le32(0) + le32(32) + le32(flags) + le32(3) + le32(5) + le32(5) + le32(8);
    font += glyphBitmaps(3, 5);
    if (flags & 1) font += "A\u2554\xFF" "B\xFE" "C\u0301\xFF" " \xFF";
    return font;
}

// The same with a byte that starts no UTF-8 character just before glyph 0's
// end mark: reading it must not swallow the mark.
inline std::string psf2FontWithAStrayByte() {
    std::string font = psf2Font();
    font.insert(font.find('\xFF'), "\x80");
    return font;
}

}  // namespace kritzl::test
