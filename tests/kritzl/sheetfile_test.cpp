// Sheet files: the bytes read into the worksheet, the bytes written out.
#include "sheetfile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_test_support.h"
#include "named_cases.h"
#include "scripted_display.h"
#include "sheetscreen.h"
#include "sheetwindow.h"

namespace kritzl {
namespace {

using namespace kritzl::test;

// Takes the 80 cells as raw CP437 bytes with an explicit length, so a 0 inside the row would not
// cut the comparison short.
std::string cells(int row) {
    return std::string(reinterpret_cast<const char*>(worksheet.sheet[row]), sheetCols);
}

// Needs at most 80 characters: the fill count is unsigned and would wrap around for a longer
// string.
std::string padded(const std::string& s) {
    return s + std::string(sheetCols - s.size(), ' ');
}

std::string lines(int count, const std::string& end = "\r\n") {
    std::string out;
    for (int i = 0; i < count; ++i) out += "l" + std::to_string(i) + end;
    return out;
}

// The text is 43 characters wide, which is why the tests read it from columns 21..63 of the first
// window row. It is the German wording, the language the fixture starts in.
const char tooLong[] = "****** Datei zu groß (max. 1 Seite!) ******";

class SheetFile : public KritzlTest {
protected:
    // Runs the two halves of a load in order: readSheet fills the worksheet, and its result goes
    // to showLoadedSheet, which draws the window and, for a file that is too long, the warning.
    void load(const std::string& bytes) {
        File in = fileHolding(bytes);
        showLoadedSheet(readSheet(in.get(), worksheet));
    }
};

// lastRow is -1 when the bytes hold no line at all, and 0 when they hold a single line, even an
// empty one.
struct LoadCase {
    const char* name;
    std::string bytes;
    int lastRow;
    std::vector<std::string> rows;  // the first rows' 80 cells, unpadded
    bool warning;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class Loading : public SheetFile, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loading, FillsRowsAndSetsLastRow) {
    const LoadCase& c = GetParam();
    load(c.bytes);
    EXPECT_EQ(worksheet.lastRow, c.lastRow);
    for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(cells(static_cast<int>(r)), padded(c.rows[r])) << "row " << r;
    // Rows past the last one read must be blank. For a lastRow of -1 this starts at row 0 and
    // covers the whole sheet.
    for (int r = c.lastRow + 1; r < sheetRows; ++r) ASSERT_EQ(cells(r), std::string(80, ' ')) << "row " << r;
    for (int r = 0; r < sheetRows; ++r) ASSERT_EQ(worksheet.sheet[r][80], 0) << "row " << r;
    EXPECT_EQ(rowText(5, 21, 63) == tooLong, c.warning);
}

// Runs through the alphabet instead of repeating one letter, so a character lost at the row's end
// shows up as a shift.
const std::string hundred = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += static_cast<char>('A' + i % 26);
    return s;
}();

INSTANTIATE_TEST_SUITE_P(Cases, Loading, ::testing::Values(
    LoadCase{"EmptyFile", "", -1, {}, false},
    LoadCase{"EndMarkFirst", "\x1a" "abc\r\n", -1, {}, false},
    LoadCase{"JustCrLf", "\r\n", 0, {""}, false},
    LoadCase{"LastLineWithoutEnd", "ab\r\ncd", 1, {"ab", "cd"}, false},
    LoadCase{"LfOnly", "ab\ncd\n", 1, {"ab", "cd"}, false},
    LoadCase{"CrDroppedAnywhere", "a\rb\r\r\n", 0, {"ab"}, false},
    LoadCase{"TabIsOneBlank", "a\tb\r\n", 0, {"a b"}, false},
    LoadCase{"RefusedCodesLeaveBlanks", "1\a2\b3\x1b" "4\r\n", 0, {"1 2 3 4"}, false},
    LoadCase{"EndMarkInTheMiddle", "ab\r\ncd\x1a" "ef\r\ngh\r\n", 1, {"ab", "cd"}, false},
    LoadCase{"NulEndsItsLine", std::string("ab\0cd\r\nef\r\n", 11), 1, {"ab", "ef"}, false},
    LoadCase{"OtherCodesAsTheyAre", "\x01\x06\x0b\x0c\x0e\x19\x1c\x1f\x80\xff\r\n", 0,
             {"\x01\x06\x0b\x0c\x0e\x19\x1c\x1f\x80\xff"}, false},
    LoadCase{"EightyCharacters", std::string(80, 'x') + "\r\nz", 1, {std::string(80, 'x'), "z"}, false},
    LoadCase{"EightyOneCharacters", std::string(81, 'x') + "\r\nz", 2, {std::string(80, 'x'), "", "z"}, false},
    LoadCase{"HundredCharacters", hundred + "\r\n", 1, {hundred.substr(0, 80), hundred.substr(81)}, false},
    LoadCase{"SeventyTwoLines", lines(72), 71, {"l0", "l1"}, false},
    LoadCase{"SeventyTwoLinesAndOneLf", lines(72) + "\n", 71, {"l0"}, true},
    LoadCase{"ManyMoreLines", lines(500, "\n"), 71, {"l0"}, true},
    LoadCase{"SeventyTwoLinesThenEndMark", lines(72) + "\x1a" "more", 71, {"l0"}, false}),
    caseName);

TEST_F(SheetFile, LoadingShowsTheFirstTwentyRowsOnACleanScreen) {
    // Leftovers above the window and on its last row show whether the load clears the whole screen
    // and not just the rows it fills.
    gotoCell(0, 0);
    putText("old menu");
    gotoCell(24, 0);
    putText("old row");
    load(lines(3));
    EXPECT_EQ(rowText(0, 0, 7), "        ");
    EXPECT_EQ(rowText(5, 0, 2), "l0 ");
    EXPECT_EQ(rowText(7, 0, 2), "l2 ");
    // Screen row 24 shows worksheet row 19, which three lines do not reach.
    EXPECT_EQ(rowText(24, 0, 6), "       ");

    // One character beyond 72 lines is enough for the warning. It covers columns 21..63 of screen
    // row 5 and leaves l0 to its left readable.
    load(lines(72) + "x");
    EXPECT_EQ(rowText(5, 0, 20), padded("l0").substr(0, 21));
    EXPECT_EQ(rowText(5, 21, 63), tooLong);
    EXPECT_EQ(attrAt(5, 21), attrInverse);
    EXPECT_EQ(attrAt(5, 64), attrNormal);
    EXPECT_EQ(rowText(24, 0, 3), "l19 ");
    // The inverse attribute must be put back after the warning, or later text would be drawn
    // inverse too.
    EXPECT_EQ(currentAttr(), attrNormal);
    EXPECT_EQ(worksheet.sheet[0][21], ' ');  // the warning is not part of the worksheet
}

TEST_F(SheetFile, WritesRowsWithoutTrailingBlanks) {
    setSheetText(0, 0, "ab");
    setSheetText(2, 3, "x  y");
    // With just the last cell in use, the 79 blanks before it are not trailing and must be
    // written. Row 1 and row 4 are blank and become bare line ends, row 4 because lastRow counts
    // it as used.
    worksheet.sheet[3][79] = 0xDB;
    worksheet.lastRow = 4;
    EXPECT_EQ(sheetFileBytes(worksheet), std::string("ab\r\n\r\n   x  y\r\n") + std::string(79, ' ') + "\xdb\r\n\r\n");
}

// Typed codes that the reader drops: 10, 13 and 26 would cut the row or the
// file on the next load, so they are saved as blanks; the others are saved as
// they are and come back blank. Either way every other cell keeps its place.
TEST_F(SheetFile, CodesTheReaderDropsCostNothingElseOnTheNextLoad) {
    // Pairs each code with the bytes expected for "a", the code, "b". The literals are split
    // before b because b is a hex digit and would join the escape.
    const struct {
        std::uint8_t code;
        std::string written;
    } cases[] = {{7, "a\x07" "b"}, {8, "a\x08" "b"}, {9, "a\tb"}, {10, "a b"},
                 {13, "a b"},     {26, "a b"},      {27, "a\x1b" "b"}};
    for (const auto& c : cases) {
        clearSheet();
        setSheetText(0, 0, "a?b");
        worksheet.sheet[0][1] = c.code;
        setSheetText(1, 0, "next");
        worksheet.sheet[2][0] = c.code;  // alone on its row: written as an empty line
        setSheetText(3, 0, "last");
        worksheet.lastRow = 3;
        const std::string bytes = sheetFileBytes(worksheet);
        // Takes the middle byte of the expected text. Where the code was saved as a blank, that
        // blank is trailing on a row of its own and is trimmed, which leaves an empty line.
        const std::string alone = c.written.substr(1, 1) == " " ? "" : c.written.substr(1, 1);
        EXPECT_EQ(bytes, c.written + "\r\nnext\r\n" + alone + "\r\nlast\r\n") << int(c.code);

        // Without this, cells left from the saved sheet could pass for loaded ones.
        clearSheet();
        load(bytes);
        EXPECT_EQ(worksheet.lastRow, 3) << int(c.code);
        EXPECT_EQ(cells(0), padded("a b")) << int(c.code);
        EXPECT_EQ(cells(1), padded("next")) << int(c.code);
        EXPECT_EQ(cells(2), padded("")) << int(c.code);
        EXPECT_EQ(cells(3), padded("last")) << int(c.code);
    }
}

TEST_F(SheetFile, EmptySheetAfterEmptyFileWritesNothing) {
    // The empty file sets lastRow to -1, so there is no row to write, not even a line end.
    load("");
    EXPECT_EQ(sheetFileBytes(worksheet), "");
}

TEST_F(SheetFile, WrittenSheetLoadsBackCellForCell) {
    for (int r = 0; r < sheetRows; ++r)
        for (int c = 0; c < sheetCols; ++c) {
            // Gives the codes 1..255 in turn and leaves out 0, which would end its line on
            // loading. Since 80 does not divide 255, the codes shift from row to row: row 0 starts
            // with 1 and row 1 with 81.
            int code = 1 + (r * sheetCols + c) % 255;
            // Codes that the reader refuses would come back as blanks, so they are replaced before
            // the comparison.
            worksheet.sheet[r][c] = isSheetChar(code) ? static_cast<std::uint8_t>(code) : '#';
        }
    worksheet.lastRow = 71;
    std::string saved[sheetRows];
    for (int r = 0; r < sheetRows; ++r) saved[r] = cells(r);
    const std::string bytes = sheetFileBytes(worksheet);
    EXPECT_EQ(sheetFileBytes(worksheet), bytes);  // saved twice: the same lines twice

    clearSheet();
    File in = fileHolding(bytes);
    showLoadedSheet(readSheet(in.get(), worksheet));
    EXPECT_EQ(worksheet.lastRow, 71);
    for (int r = 0; r < sheetRows; ++r) EXPECT_EQ(cells(r), saved[r]) << "row " << r;
    // All 72 rows written give exactly 72 lines, the most that loads without the warning.
    EXPECT_NE(rowText(5, 21, 63), tooLong);
}

// openForReading on its own thread: if it blocks on a pipe, the test opens
// the writing end so that the open returns, and fails.
std::FILE* openOrFail(const char* name) {
    // The async policy forces a real thread. A deferred call would not start until get(), and a
    // blocking open would then hang the test itself.
    auto opening = std::async(std::launch::async, [name] { return openForReading(name); });
    if (opening.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << name << ": the open blocked";
        // Opening the writing end lets a waiting reader's open return. O_NONBLOCK keeps this
        // second open from waiting in its turn.
        int writer = open(name, O_WRONLY | O_NONBLOCK);
        // Collects the result before the writing end is closed, so that end stays open until the
        // other thread's open has returned.
        std::FILE* file = opening.get();
        if (writer >= 0) close(writer);
        return file;
    }
    return opening.get();
}

TEST(OpenForReading, TakesRegularFilesAndLinksToThemOnly) {
    TempDir dir{TempDir::enter};
    writeFile("pic.txt", "Hallo\r\n");
    std::filesystem::create_symlink("pic.txt", "link");
    std::filesystem::create_directory("dir");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    std::filesystem::create_symlink("pipe", "pipelink");
    // The answer depends on what a link leads to: the link to pic.txt opens, the link to the pipe
    // is refused like the pipe.
    const struct {
        const char* name;
        bool opens;
    } cases[] = {
        {"pic.txt", true}, {"link", true},       {"dir", false},     {"pipe", false},
        {"pipelink", false}, {"/dev/null", false}, {"missing", false},
    };
    for (const auto& c : cases) {
        std::FILE* file = openOrFail(c.name);
        EXPECT_EQ(file != nullptr, c.opens) << c.name;
        if (file == nullptr) continue;
        // One byte more than the limit, for the 0 that ends the piece.
        char piece[pieceBytes + 1];
        // Seven bytes are in the file, but the CR is dropped, which leaves five letters and the
        // LF.
        EXPECT_EQ(readPiece(file, piece, pieceBytes), 6) << c.name;
        EXPECT_STREQ(piece, "Hallo\n") << c.name;
        std::fclose(file);
    }
}

// The piece reader that the loader shares with the tab file and the merge.
TEST(ReadPiece, DropsCrAndEndsAfterLfOrAtTheLimit) {
    File in = fileHolding("ab\r\ncdefg\r\r\nh");
    // Holds the limit of 5 and the terminating 0.
    char piece[6];
    EXPECT_EQ(readPiece(in.get(), piece, 5), 3);
    EXPECT_STREQ(piece, "ab\n");
    // The limit is reached before the line end, so the piece has no LF. The next read skips both
    // CRs, which do not count, and returns the LF as a piece of its own.
    EXPECT_EQ(readPiece(in.get(), piece, 5), 5);
    EXPECT_STREQ(piece, "cdefg");
    EXPECT_EQ(readPiece(in.get(), piece, 5), 1);
    EXPECT_STREQ(piece, "\n");
    EXPECT_EQ(readPiece(in.get(), piece, 5), 1);
    EXPECT_STREQ(piece, "h");
    EXPECT_EQ(readPiece(in.get(), piece, 5), 0);
    EXPECT_STREQ(piece, "h") << "the end leaves the piece as it was";
}

TEST(ReadPiece, EndMarkEndsEveryLaterReadToo) {
    File in = fileHolding("ab\x1a" "cd\n");
    char piece[pieceBytes + 1];
    EXPECT_EQ(readPiece(in.get(), piece, pieceBytes), 2);
    EXPECT_STREQ(piece, "ab");
    // The end mark is neither stored nor passed over: "cd" behind it stays out of reach, whatever
    // limit the later reads give.
    EXPECT_EQ(readPiece(in.get(), piece, pieceBytes), 0);
    EXPECT_EQ(readPiece(in.get(), piece, 1), 0);
}

TEST(IsSheetChar, RefusesOnlyTheControlCodesOfTextFiles) {
    // Runs past 255 to show that just the low byte decides: 263 is 256 + 7 and is refused like 7.
    for (int code = 0; code < 512; ++code) {
        int low = code & 0xFF;
        bool refused = low == 7 || low == 8 || low == 9 || low == 10 || low == 13 || low == 26 || low == 27;
        EXPECT_EQ(isSheetChar(code), refused ? 0 : 1) << code;
    }
}

}  // namespace
}  // namespace kritzl
