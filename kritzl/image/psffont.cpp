// Reading a console font: its header, its glyph bitmaps and the Unicode
// table that says which characters each glyph draws.
#include "psffont.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "cp437.h"
#include "language.h"

namespace kritzl {

// Turns a console font file into a PsfFont. loadPsfFont reads and unpacks the file; readPsfFont
// then recognises the header by its magic, copies the bitmaps and fills glyphIndex from the
// Unicode table that follows them. A step that fails ends the loading with a reason in place of
// the font. Lookups go from a code page 437 code to its Unicode character and from there to a
// glyph number, and findConsoleFont uses both halves to try the paths below in order.
const std::array<const char*, 4> consoleFontPaths = {
    "/usr/share/consolefonts/default8x16.psf.gz",  // Debian's console-data
    "/usr/share/kbd/consolefonts/default8x16.psfu.gz",
    "/usr/share/kbd/consolefonts/default8x16.psf.gz",
    "/usr/lib/kbd/consolefonts/default8x16.psfu.gz",
};

namespace {

// Far more than any console font needs (a full Unicode font is about 2 MB);
// a bigger file is no font.
constexpr std::size_t maxFontBytes = 16 << 20;
constexpr int maxGlyphSide = 64;

struct FileBytes {
    std::string bytes;
    std::string error;
};

// The whole file, unpacked when it is gzip-compressed.
FileBytes readFontFile(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path names a FIFO, which the
    // S_ISREG test then refuses.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {{}, errno == ENOENT ? N_("Datei nicht vorhanden") : std::strerror(errno)};
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return {{}, N_("keine gewöhnliche Datei")};
    }
    // gzread hands uncompressed data through unchanged, so plain and gzip files take the same way.
    // Once gzdopen succeeds, gzclose also closes fd; when it fails, fd must still be closed by
    // hand.
    gzFile file = gzdopen(fd, "rb");
    if (file == nullptr) {
        close(fd);
        return {{}, N_("nicht lesbar")};
    }
    FileBytes read;
    char buffer[65536];
    int got;
    // The limit counts unpacked bytes, so a small compressed file cannot grow without bound. The
    // last append may pass the limit by up to one buffer, which is how the size test below notices
    // it; exactly maxFontBytes is still accepted.
    while ((got = gzread(file, buffer, sizeof buffer)) > 0 && read.bytes.size() <= maxFontBytes)
        read.bytes.append(buffer, static_cast<std::size_t>(got));
    if (got < 0) read.error = N_("Lesefehler");
    else if (read.bytes.size() > maxFontBytes) read.error = N_("zu groß für eine Schrift");
    gzclose(file);
    return read;
}

// The caller makes sure that at + width lies within bytes. Going from the last byte down puts the
// first one lowest: 00 02 gives 0x0200, or 512.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Header {
    int width, height, count;
    // Offset of the first glyph's bitmap; the Unicode table starts right after the last one.
    std::size_t glyphsAt;
    bool hasTable;
    bool psf2;
};

constexpr std::string_view psf1Magic = "\x36\x04";
constexpr std::string_view psf2Magic = "\x72\xB5\x4A\x86";

std::optional<Header> psf1Header(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const auto mode = static_cast<unsigned char>(bytes[2]);
    const int height = static_cast<unsigned char>(bytes[3]);
    // PSF 1 glyphs are always 8 pixels wide, one byte a row, so the height byte is also the
    // glyph's size. Either of the two bits in 6 announces a table.
    return Header{8, height, (mode & 1) ? 512 : 256, 4, (mode & 6) != 0, false};
}

std::optional<Header> psf2Header(std::string_view bytes) {
    if (bytes.size() < 32) return std::nullopt;
    const std::uint32_t headerSize = littleEndian(bytes, 8, 4);
    const std::uint32_t flags = littleEndian(bytes, 12, 4);
    const std::uint32_t count = littleEndian(bytes, 16, 4);
    const std::uint32_t glyphBytes = littleEndian(bytes, 20, 4);
    const std::uint32_t height = littleEndian(bytes, 24, 4);
    const std::uint32_t width = littleEndian(bytes, 28, 4);
    // A glyph takes at least one byte, so a count above maxFontBytes could not fit in a file; the
    // limit also keeps the cast to int from overflowing.
    if (width == 0 || width > maxGlyphSide || count > maxFontBytes) return std::nullopt;
    // The glyphs start at headerSize, which may exceed the 32 bytes read here. Keeping it within
    // the data is what lets readPsfFont subtract it from the size without wrapping.
    if (headerSize < 32 || headerSize > bytes.size()) return std::nullopt;
    // Rows are whole bytes: a 12 x 22 glyph needs 22 * 2 = 44 bytes. Any other size would break
    // the row arithmetic of glyphRow.
    if (glyphBytes != height * ((width + 7) / 8)) return std::nullopt;
    return Header{static_cast<int>(width), static_cast<int>(height), static_cast<int>(count), headerSize,
                  (flags & 1) != 0, true};
}

std::optional<Header> headerOf(std::string_view bytes) {
    std::optional<Header> header;
    if (bytes.starts_with(psf2Magic)) header = psf2Header(bytes);
    else if (bytes.starts_with(psf1Magic)) header = psf1Header(bytes);
    // The height byte of PSF 1 reaches 255, so its limit of 64 is enforced only here.
    if (header && (header->height == 0 || header->height > maxGlyphSide || header->count == 0)) return std::nullopt;
    return header;
}

// PSF 1 tables: per glyph 16-bit characters up to 0xFFFF; after 0xFFFE come
// sequences of combining characters, which a single cell never needs.
void readPsf1Table(std::string_view table, PsfFont& font, int count) {
    std::size_t at = 0;
    bool inSequences = false;
    for (int glyph = 0; glyph < count && at + 2 <= table.size(); at += 2) {
        const std::uint32_t ch = littleEndian(table, at, 2);
        if (ch == 0xFFFF) {
            ++glyph;
            inSequences = false;
        } else if (ch == 0xFFFE) {
            inSequences = true;
        } else if (!inSequences) {
            // try_emplace keeps the first entry, so a character listed for several glyphs is drawn
            // by the lowest of them.
            font.glyphIndex.try_emplace(ch, glyph);
        }
    }
}

// PSF 2 tables: the same in UTF-8, with 0xFF and 0xFE as the marks.
void readPsf2Table(std::string_view table, PsfFont& font, int count) {
    std::size_t at = 0;
    bool inSequences = false;
    for (int glyph = 0; glyph < count && at < table.size();) {
        const auto byte = static_cast<unsigned char>(table[at]);
        // Neither mark can occur in valid UTF-8, so they are tested before decoding. 0xFF moves on
        // to the next glyph and ends any sequence; 0xFE starts one within the same glyph.
        if (byte == 0xFF || byte == 0xFE) {
            glyph += byte == 0xFF;
            inSequences = byte == 0xFE;
            ++at;
            continue;
        }
        // A bad byte is stepped over by the reader itself; stepping once more
        // could swallow the glyph's end mark and shift every glyph after it.
        const char32_t ch = nextUtf8(table, at);
        if (ch != invalidUtf8 && !inSequences) font.glyphIndex.try_emplace(ch, glyph);
    }
}

FontLoading fontProblem(const char* reason) {
    return {std::nullopt, reason};
}

}  // namespace

FontLoading loadPsfFont(const std::string& path) {
    const FileBytes file = readFontFile(path);
    if (!file.error.empty()) return {std::nullopt, file.error};
    return readPsfFont(file.bytes);
}

FontLoading readPsfFont(std::string_view bytes) {
    const std::optional<Header> header = headerOf(bytes);
    if (!header) return fontProblem(N_("keine PSF-Schrift"));
    PsfFont font;
    font.width = header->width;
    font.height = header->height;
    font.rowBytes = (header->width + 7) / 8;
    const std::size_t glyphsSize = static_cast<std::size_t>(header->count) * font.height * font.rowBytes;
    // Compared as a difference, since glyphsAt is at most the size. Without this test the copy
    // below would read past the end of a file cut short.
    if (bytes.size() - header->glyphsAt < glyphsSize) return fontProblem(N_("Schrift unvollständig"));
    if (!header->hasTable) return fontProblem(N_("Schrift ohne Unicode-Tabelle"));
    font.bitmaps.assign(bytes.begin() + header->glyphsAt, bytes.begin() + header->glyphsAt + glyphsSize);
    const std::string_view table = bytes.substr(header->glyphsAt + glyphsSize);
    if (header->psf2) readPsf2Table(table, font, header->count);
    else readPsf1Table(table, font, header->count);
    return {std::move(font), {}};
}

// The glyph number is the position in the table, which is also the bitmap's position in
// font.bitmaps.
int glyphFor(const PsfFont& font, std::uint8_t code) {
    const auto found = font.glyphIndex.find(cp437ToUnicode(code));
    return found == font.glyphIndex.end() ? -1 : found->second;
}

std::optional<std::uint8_t> firstMissingCode(const PsfFont& font) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int code = 1; code < 256; ++code)
        if (glyphFor(font, static_cast<std::uint8_t>(code)) < 0) return static_cast<std::uint8_t>(code);
    return std::nullopt;
}

std::optional<std::string> findConsoleFont() {
    for (const char* path : consoleFontPaths) {
        const FontLoading loading = loadPsfFont(path);
        // The size is checked as well as the coverage, since a file at one of these paths may hold
        // another font. The result is the path alone, so the caller loads the font again.
        if (loading.font && loading.font->width == 8 && loading.font->height == 16 && !firstMissingCode(*loading.font))
            return path;
    }
    return std::nullopt;
}

}  // namespace kritzl
