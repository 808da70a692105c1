// The worksheet as UTF-8 text and back: the glyphs, what the import takes
// and refuses, and the round trips through a sheet file.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "file_test_support.h"
#include "fileformat.h"
#include "named_cases.h"
#include "safesave.h"
#include "scripted_display.h"
#include "sheetfile.h"
#include "utf8text.h"

namespace kritzl {
namespace {

using namespace kritzl::test;

// Checks the conversion of worksheet cells to UTF-8 text and back, from strings as well as from
// streams. sheetAsUtf8(), savedBytes() and appendedBytes() write the text; readUtf8Text() and
// readUtf8File() read it and return a Utf8Reading with the file's form and, if it was turned down,
// the place and reason. Reads given CodeSet::sheetFile refuse glyphs whose codes a sheet file
// cannot hold, while reads without that argument take them. The later tests pass the form from a
// reading on to the next save, which is how a file keeps its line ends and mark.
class Utf8Text : public KritzlTest {};

// Codes with a picture glyph in place of a control meaning, and a sample of
// the upper half; the codes that a sheet file drops come further down.
const struct {
    std::uint8_t code;
    const char* glyph;
} glyphCases[] = {
    {1, "☺"},  {2, "☻"},  {3, "♥"},  {4, "♦"},  {5, "♣"},  {6, "♠"},  {11, "♂"}, {12, "♀"},
    {14, "♫"}, {15, "☼"}, {16, "►"}, {17, "◄"}, {18, "↕"}, {19, "‼"}, {20, "¶"}, {21, "§"},
    {22, "▬"}, {23, "↨"}, {24, "↑"}, {25, "↓"}, {28, "∟"}, {29, "↔"}, {30, "▲"}, {31, "▼"},
    {33, "!"}, {126, "~"}, {127, "⌂"}, {0x80, "Ç"}, {0x94, "ö"}, {0xB0, "░"}, {0xC9, "╔"},
    {0xCE, "╬"}, {0xDB, "█"}, {0xE1, "ß"}, {0xFE, "■"}, {0xFF, "\u00A0"},
};

TEST_F(Utf8Text, EveryCodeIsItsGlyphBothWays) {
    for (const auto& c : glyphCases) {
        clearSheet();
        worksheet.sheet[0][0] = 'x';
        worksheet.sheet[0][1] = c.code;
        worksheet.lastRow = 0;
        EXPECT_EQ(sheetAsUtf8(worksheet), std::string("x") + c.glyph + "\n") << int(c.code);

        // The text is given without a line end here; a last line that lacks one still counts as a
        // row, so lastRow is 0.
        ASSERT_FALSE(readUtf8Text(std::string("x") + c.glyph, worksheet, CodeSet::sheetFile).refusal) << int(c.code);
        EXPECT_EQ(worksheet.sheet[0][1], c.code);
        EXPECT_EQ(worksheet.lastRow, 0);
    }
}

TEST_F(Utf8Text, ExportIsRowsToTheLastUsedWithoutTrailingBlanks) {
    EXPECT_EQ(sheetAsUtf8(worksheet), "\n") << "the empty worksheet of a start has row 0";
    // A lastRow of -1 means no rows at all and gives an empty text, whereas 0 gives one empty
    // line.
    worksheet.lastRow = -1;
    EXPECT_EQ(sheetAsUtf8(worksheet), "");
    setSheetText(0, 2, "ab ");
    setSheetText(2, 79, "═");
    // Row 3 is empty but counted, so it adds a last "\n". Row 2 keeps its 79 leading blanks
    // because its only character stands in the last column.
    worksheet.lastRow = 3;
    EXPECT_EQ(sheetAsUtf8(worksheet), "  ab\n\n" + std::string(79, ' ') + "═\n\n");
}

// `exported` differs from `text` where the import normalises: CR LF becomes LF, the mark and
// trailing blanks go, and tabs turn into blanks.
struct AcceptCase {
    const char* name;
    std::string text;
    std::string exported;  // the text as the export gives it back
    int lastRow;
};

void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

class Accepted : public Utf8Text, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(Accepted, ImportThenExportGivesTheTextBack) {
    const AcceptCase& c = GetParam();
    const auto refusal = readUtf8Text(c.text, worksheet, CodeSet::sheetFile).refusal;
    // The streamed part is evaluated only when the assertion fails, that is, when a refusal exists
    // to be dereferenced.
    ASSERT_FALSE(refusal) << refusal->line << ":" << refusal->column << " " << refusal->reason;
    EXPECT_EQ(worksheet.lastRow, c.lastRow);
    EXPECT_EQ(sheetAsUtf8(worksheet), c.exported);
}

// 80 cells but 240 bytes, so a width limit that counted bytes would turn this line down.
const std::string eighty = repeated("─", 80);
// The lines are numbered so that a row that is lost, doubled or out of place shows in the
// comparison.
std::string lines(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "Zeile " + std::to_string(i) + "\n";
    return out;
}

// A tab leads to the next multiple of eight: after "1234567" it fills one column, after "12345678"
// it fills eight. After 72 characters it reaches column 80, which is still accepted, as are blanks
// beyond the edge, because neither puts anything outside the sheet. An empty text leaves lastRow
// at -1, a single line end makes it 0.
INSTANTIATE_TEST_SUITE_P(Cases, Accepted, ::testing::Values(
    AcceptCase{"Empty", "", "", -1},
    AcceptCase{"OneEmptyLine", "\n", "\n", 0},
    AcceptCase{"Box", "┌──┐\n│ä☺│\n└──┘\n", "┌──┐\n│ä☺│\n└──┘\n", 2},
    AcceptCase{"CrLfLineEnds", "ab\r\ncd\r\n", "ab\ncd\n", 1},
    AcceptCase{"LastLineWithoutEnd", "ab\ncd", "ab\ncd\n", 1},
    AcceptCase{"ByteOrderMarkDropped", "\xEF\xBB\xBF" "ab\n", "ab\n", 0},
    AcceptCase{"TrailingBlanksDropped", "ab   \n  \n", "ab\n\n", 1},
    AcceptCase{"TabToTheNextMultipleOfEight", "a\tb\n1234567\tc\n12345678\td\n\t\te\n",
               "a       b\n1234567 c\n12345678        d\n                e\n", 3},
    AcceptCase{"EightyColumns", eighty + "\n", eighty + "\n", 0},
    AcceptCase{"BlanksBeyondColumnEighty", eighty + "      \t \n", eighty + "\n", 0},
    AcceptCase{"TabUpToColumnEighty", std::string(72, 'x') + "\t\n", std::string(72, 'x') + "\n", 0},
    AcceptCase{"SeventyTwoLines", lines(72), lines(72), 71}),
    caseName);

struct RefusalCase {
    const char* name;
    std::string text;
    int line, column;
    std::string reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refused : public Utf8Text, public ::testing::WithParamInterface<RefusalCase> {};

// ASSERT_TRUE leaves only this helper, not the calling test, but it keeps the lines below from
// reading a refusal that is not there.
void expectRefusal(const std::optional<TextRefusal>& refusal, const RefusalCase& c) {
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->line, c.line);
    EXPECT_EQ(refusal->column, c.column);
    EXPECT_EQ(refusal->reason, c.reason);
}

// The text and a stream holding it are refused alike, and the worksheet
// that was there stays.
TEST_P(Refused, NamesLineColumnAndCharacter) {
    const RefusalCase& c = GetParam();
    setSheetText(0, 0, "vorher");
    const Worksheet before = worksheet;
    expectRefusal(readUtf8Text(c.text, worksheet, CodeSet::sheetFile).refusal, c);
    // The same text goes through the stream reader as well, so both ways in must report the same
    // place and reason.
    File stream = fileHolding(c.text);
    const Utf8Reading reading = readUtf8File(stream.get(), worksheet, CodeSet::sheetFile);
    expectRefusal(reading.refusal, c);
    EXPECT_FALSE(reading.accepted());
    EXPECT_EQ(sheetAsUtf8(worksheet), sheetAsUtf8(before));
}

INSTANTIATE_TEST_SUITE_P(Cases, Refused, ::testing::Values(
    RefusalCase{"InvalidByte", "ok\nab\xFF", 2, 3, "ungültiges UTF-8 (Byte 0xFF)"},
    RefusalCase{"CutShortSequence", "a\xE2\x94\n", 1, 2, "ungültiges UTF-8 (Byte 0xE2)"},
    RefusalCase{"Overlong", "\xC0\xAF", 1, 1, "ungültiges UTF-8 (Byte 0xC0)"},
    RefusalCase{"Surrogate", "\xED\xA0\x80", 1, 1, "ungültiges UTF-8 (Byte 0xED)"},
    RefusalCase{"BeyondUnicode", "\xF4\x90\x80\x80", 1, 1, "ungültiges UTF-8 (Byte 0xF4)"},
    RefusalCase{"MissingFromTheCodePage", "\n\n\tx☃", 3, 10, "U+2603 „☃“ fehlt in Codepage 437"},
    RefusalCase{"EuroSign", "5 €", 1, 3, "U+20AC „€“ fehlt in Codepage 437"},
    RefusalCase{"OutsideTheBasicPlane", "😀", 1, 1, "U+1F600 „😀“ fehlt in Codepage 437"},
    RefusalCase{"ByteOrderMarkInside", "a\xEF\xBB\xBF", 1, 2, "U+FEFF „\xEF\xBB\xBF“ fehlt in Codepage 437"},
    RefusalCase{"ControlCharacter", "a\x07", 1, 2, "Steuerzeichen U+0007"},
    RefusalCase{"Delete", "\x7F", 1, 1, "Steuerzeichen U+007F"},
    RefusalCase{"CrWithoutLf", "a\rb\n", 1, 2, "Steuerzeichen U+000D"},
    RefusalCase{"NulByte", std::string("a\0", 2), 1, 2, "Steuerzeichen U+0000"},
    RefusalCase{"GlyphOfTheEndMark", "a→", 1, 2, "U+2192 „→“ (Code 26) kann in einer Bilddatei nicht stehen"},
    RefusalCase{"GlyphOfTheLineEnd", "◙", 1, 1, "U+25D9 „◙“ (Code 10) kann in einer Bilddatei nicht stehen"},
    RefusalCase{"GlyphOfEscape", "←", 1, 1, "U+2190 „←“ (Code 27) kann in einer Bilddatei nicht stehen"},
    RefusalCase{"GlyphOfTab", "○", 1, 1, "U+25CB „○“ (Code 9) kann in einer Bilddatei nicht stehen"},
    RefusalCase{"EightyOneColumns", "\n" + eighty + "x", 2, 81, "breiter als 80 Spalten: U+0078 „x“"},
    RefusalCase{"PastEightyAfterBlanks", eighty + "  ═", 1, 83, "breiter als 80 Spalten: U+2550 „═“"},
    RefusalCase{"PastEightyAfterATab", std::string(79, 'x') + "\tz", 1, 81, "breiter als 80 Spalten: U+007A „z“"},
    RefusalCase{"SeventyThreeLines", lines(72) + "\n", 73, 1, "mehr als 72 Zeilen (max. 1 Seite)"}),
    caseName);

// A sheet file as a save writes it: through the loader, the export and the
// import it comes back byte for byte.
std::string savedThroughUtf8(const std::string& saved) {
    // The saved bytes become cells, the cells UTF-8 text, the text cells again, and those are
    // written as a sheet file. A loss at any step shows as a difference from `saved`.
    clearSheet();
    File in = fileHolding(saved);
    EXPECT_FALSE(readSheet(in.get(), worksheet));
    const auto refusal = readUtf8Text(sheetAsUtf8(worksheet), worksheet, CodeSet::sheetFile).refusal;
    EXPECT_FALSE(refusal) << refusal->line << ":" << refusal->column << " " << refusal->reason;
    return sheetFileBytes(worksheet);
}

std::string written() {
    return sheetFileBytes(worksheet);
}

TEST_F(Utf8Text, SavedPicturesComeBackByteForByte) {
    // The string with the umlauts is split after \xE1 because a hex escape takes in every hex
    // digit that follows, and the "e" would become part of it.
    const std::string pictures[] = {
        "",
        "\r\n",
        "ab\r\n\r\n   \xC9\xCD\xBB\r\n",                         // the file menu's picture
        "Gr\x94\xE1" "e \xDA\xC4\xC4\xBF\r\n\x01\x03\x0E\x7F\xFF\r\n",  // umlauts, low glyphs
    };
    for (const std::string& picture : pictures) EXPECT_EQ(savedThroughUtf8(picture), picture);

    // A full page holding every code a sheet file keeps, cell after cell.
    for (int r = 0; r < sheetRows; ++r)
        for (int c = 0; c < sheetCols; ++c) {
            // The codes run through 1 to 255 and start again: cell 0 holds 1, cell 254 holds 255
            // and cell 255 holds 1. Codes that isSheetChar() rejects could not come back from a
            // sheet file, so '#' takes their cells.
            const int code = 1 + (r * sheetCols + c) % 255;
            worksheet.sheet[r][c] = isSheetChar(code) ? static_cast<std::uint8_t>(code) : '#';
        }
    worksheet.lastRow = sheetRows - 1;
    const std::string page = written();
    EXPECT_EQ(savedThroughUtf8(page), page);
}

// Every code 1..255 in the rows of a page, 80 to a row, a blank row between.
Worksheet everyCode() {
    Worksheet ws;
    clearCells(ws);
    // Dividing before doubling leaves every other row blank: codes 1 to 80 go to row 0, 81 to 160
    // to row 2, 161 to 240 to row 4 and the last fifteen to row 6.
    for (int code = 1; code < 256; ++code) ws.sheet[(code - 1) / sheetCols * 2][(code - 1) % sheetCols] = code;
    ws.lastRow = 6;
    return ws;
}

// A file edited in place holds every code as its glyph: the seven a sheet
// file cannot hold come back as themselves.
TEST_F(Utf8Text, EveryCodeGoesThroughAUtf8FileAndBack) {
    const Worksheet picture = everyCode();
    const std::string bytes = savedBytes(FileRun{&utf8Text, FileForm{}}, picture);
    EXPECT_NE(bytes.find("•◘○◙♂♀♪"), std::string::npos) << "7..13 as their glyphs";
    EXPECT_NE(bytes.find("→←"), std::string::npos) << "26 and 27 as their glyphs";
    Worksheet back;
    // Read without CodeSet::sheetFile; with it the glyphs of codes such as 9, 10, 26 and 27 would
    // be refused.
    const Utf8Reading reading = readUtf8Text(bytes, back);
    ASSERT_TRUE(reading.accepted()) << reading.refusal->line << ":" << reading.refusal->column << " "
                                    << reading.refusal->reason;
    EXPECT_TRUE(sameSheet(back, picture));
    // Written again in the form that was just read, the picture must give the same bytes.
    EXPECT_EQ(savedBytes(FileRun{&utf8Text, reading.form}, back), bytes);

    File stream = fileHolding(bytes);
    Worksheet streamed;
    ASSERT_TRUE(readUtf8File(stream.get(), streamed).accepted());
    EXPECT_TRUE(sameSheet(streamed, picture));
}

TEST_F(Utf8Text, CodeZeroIsWrittenAsABlankAndDroppedAtTheEnd) {
    Worksheet ws = everyCode();
    ws.lastRow = 0;
    ws.sheet[0][0] = 0;
    ws.sheet[0][79] = 0;
    // Only codes 2 and 3 remain between the two zeros. The zero in column 0 comes out as a blank,
    // and the one in column 79 counts as a trailing blank, so the row ends after the heart.
    for (int col = 3; col < 79; ++col) ws.sheet[0][col] = ' ';
    EXPECT_EQ(savedBytes(FileRun{&utf8Text, FileForm{}}, ws), " ☻♥\n");
}

// Each form read is the form written, and a file in that form comes back
// byte for byte; a mixed file takes the end of its first line.
TEST_F(Utf8Text, TheFilesFormIsKept) {
    // The flags are CR LF and mark, in that order. A file with only a mark has no rows but keeps
    // the mark, and one without a line end gets LF. In "a\r\nb\nc" the first line end is CR LF, so
    // all three lines are written with it. Tabs and trailing blanks are not part of the form and
    // do not come back.
    const struct {
        const char* name;
        std::string file;
        FileForm form;
        std::string rewritten;
    } cases[] = {
        {"Lf", "┌┐\n└┘\n", {false, false}, "┌┐\n└┘\n"},
        {"CrLf", "┌┐\r\n└┘\r\n", {true, false}, "┌┐\r\n└┘\r\n"},
        {"MarkAndLf", "\xEF\xBB\xBF♪\n", {false, true}, "\xEF\xBB\xBF♪\n"},
        {"MarkAndCrLf", "\xEF\xBB\xBF♪\r\n\r\n", {true, true}, "\xEF\xBB\xBF♪\r\n\r\n"},
        {"OnlyAMark", "\xEF\xBB\xBF", {false, true}, "\xEF\xBB\xBF"},
        {"Empty", "", {false, false}, ""},
        {"NoLineEndGetsLf", "ab", {false, false}, "ab\n"},
        {"FirstLineEndDecides", "a\r\nb\nc", {true, false}, "a\r\nb\r\nc\r\n"},
        {"TabsAndTrailingBlanksGo", "a\tb  \n", {false, false}, "a       b\n"},
    };
    for (const auto& c : cases) {
        Worksheet ws;
        const Utf8Reading reading = readUtf8Text(c.file, ws);
        ASSERT_TRUE(reading.accepted()) << c.name;
        EXPECT_EQ(reading.form, c.form) << c.name;
        EXPECT_EQ(savedBytes(FileRun{&utf8Text, reading.form}, ws), c.rewritten) << c.name;
    }
}

TEST_F(Utf8Text, ANewFileHasLfAndNoMark) {
    setSheetText(0, 0, "♪ neu");
    setSheetText(1, 2, "→");
    worksheet.lastRow = 1;
    EXPECT_EQ(savedBytes(FileRun{&utf8Text, FileForm{}}, worksheet), "♪ neu\n  →\n");
    EXPECT_EQ(sheetAsUtf8(worksheet), "♪ neu\n  →\n");
}

// An append continues the file in its own line ends and never repeats the mark.
TEST_F(Utf8Text, AppendPieceTakesTheFilesLineEnd) {
    Worksheet file;
    const std::string old = "\xEF\xBB\xBF" "alt\r\n";
    const Utf8Reading reading = readUtf8Text(old, file);
    ASSERT_TRUE(reading.accepted());
    setSheetText(0, 0, "╔═╗");
    setSheetText(1, 0, "╚═╝");
    worksheet.lastRow = 1;
    // The form says that the file has a mark, yet the piece must start with the picture: in the
    // middle of the file a mark would be an ordinary character.
    const std::string piece = appendedBytes(FileRun{&utf8Text, reading.form}, worksheet);
    EXPECT_EQ(piece, "╔═╗\r\n╚═╝\r\n");
    EXPECT_EQ(appendedBytes(FileRun{&utf8Text, FileForm{}}, worksheet), "╔═╗\n╚═╝\n") << "a new file's form";

    Worksheet appended;
    // Old text and piece are read as one file, which shows that the seam adds no line and leaves
    // the form unchanged.
    const Utf8Reading again = readUtf8Text(old + piece, appended);
    ASSERT_TRUE(again.accepted());
    EXPECT_EQ(again.form, reading.form);
    EXPECT_EQ(savedBytes(FileRun{&utf8Text, again.form}, appended), old + piece);
}

// In place, the seven glyphs are codes like any other; what has no cell
// is still refused, with its place.
TEST_F(Utf8Text, InPlaceReadingTakesEveryGlyphAndRefusesTheRest) {
    Worksheet ws;
    ASSERT_TRUE(readUtf8Text("•◘○◙♪→←", ws).accepted());
    // The codes of the seven glyphs in the order of the text above, so cell i must hold codes[i].
    const std::uint8_t codes[] = {7, 8, 9, 10, 13, 26, 27};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ws.sheet[0][i], codes[i]) << i;

    // A control character as such is still refused, although the glyph of the same code is taken:
    // the byte 0x1B is turned down, "←" is accepted as code 27. In the "Wide" case the arrow fails
    // only for its column, 82.
    const RefusalCase refusals[] = {
        {"Control", "ok\n\x1B", 2, 1, "Steuerzeichen U+001B"},
        {"Missing", "ab☃", 1, 3, "U+2603 „☃“ fehlt in Codepage 437"},
        {"Invalid", "\xC3", 1, 1, "ungültiges UTF-8 (Byte 0xC3)"},
        {"Wide", eighty + " →", 1, 82, "breiter als 80 Spalten: U+2192 „→“"},
        {"SeventyThreeLines", lines(72) + "x", 73, 1, "mehr als 72 Zeilen (max. 1 Seite)"},
    };
    for (const RefusalCase& c : refusals) {
        SCOPED_TRACE(c.name);
        expectRefusal(readUtf8Text(c.text, ws).refusal, c);
    }
}

// A stream that sends `unit` over and over and counts what it sent; a read
// fails after a megabyte.
struct Endless {
    std::string unit;
    std::size_t sent = 0;

    static ssize_t read(void* cookie, char* buffer, std::size_t size) {
        auto& endless = *static_cast<Endless*>(cookie);
        // Reports an error and not an end of file, so a reader that never stops by itself still
        // comes to an end, and the failed read can be tested too.
        if (endless.sent >= (1u << 20)) {
            errno = EIO;
            return -1;
        }
        // Counting on from `sent` keeps the unit whole across buffers: with "ab\n", a read of 4096
        // bytes ends after an 'a' and the next one begins with 'b'.
        for (std::size_t i = 0; i < size; ++i) buffer[i] = endless.unit[(endless.sent + i) % endless.unit.size()];
        endless.sent += size;
        return static_cast<ssize_t>(size);
    }
    // The stream keeps a pointer to this object, which must stay in place and outlive the File.
    // The tests declare it before the stream, so it is destroyed after it.
    File open() { return File(fopencookie(this, "r", {read, nullptr, nullptr, nullptr}), std::fclose); }
};

TEST_F(Utf8Text, ReadingStopsAtTheByteThatDecides) {
    const struct {
        std::string unit;
        int line;
        std::int64_t column;
    } cases[] = {{"x", 1, 81}, {"═", 1, 81}, {std::string(1, '\0'), 1, 1}, {"ab\n", 73, 1}};
    for (const auto& c : cases) {
        Endless endless{c.unit};
        File stream = endless.open();
        Worksheet ws;
        const Utf8Reading reading = readUtf8File(stream.get(), ws);
        ASSERT_TRUE(reading.refusal) << c.line;
        EXPECT_EQ(reading.refusal->line, c.line);
        EXPECT_EQ(reading.refusal->column, c.column);
        // `sent` counts whole buffers, so the bound of 16384 bytes leaves room for the stream
        // reading ahead, yet is far below the megabyte at which reads fail.
        EXPECT_LT(endless.sent, 16u << 10) << "read no further than the refusal";
    }
}

TEST_F(Utf8Text, AFailedReadIsNoPicture) {
    // Blanks are accepted beyond column 80 too, so no character brings a refusal and the reading
    // goes on until the stream fails.
    Endless blanks{" "};  // accepted as far as it goes, until the read fails
    File stream = blanks.open();
    setSheetText(0, 0, "vorher");
    const Utf8Reading reading = readUtf8File(stream.get(), worksheet);
    EXPECT_FALSE(reading.refusal);
    EXPECT_TRUE(reading.readFailed);
    // A reading without a refusal is not yet an accepted one; readFailed must be looked at as
    // well, and the worksheet keeps what it held.
    EXPECT_FALSE(reading.accepted());
    EXPECT_EQ(sheetAsUtf8(worksheet), "vorher\n");
}

}  // namespace
}  // namespace kritzl
