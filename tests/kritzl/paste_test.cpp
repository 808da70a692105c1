// A paste in the editor: the block it writes, clipped at the sheet's edges,
// the cursor and the window after it, the codes a run can hold; and the
// block that goes to the clipboard.
#include <gtest/gtest.h>

#include <string>

#include "editor.h"
#include "fileformat.h"
#include "pasteblock.h"
#include "scripted_display.h"
#include "sheetwindow.h"
#include "utf8text.h"

namespace kritzl::test {
namespace {

// Calls pasteBlock directly on a prepared sheet, then runs the editor loop with pastes queued
// among the keys, and compares cells, cursor, lastRow and the last screen shown. Worksheet, editor
// and window are globals shared by the tested code and the checks, so the loops that paste once
// per case call resetProgram first. The way back, from a marked block to UTF-8 lines, is checked
// on cells set by hand.
class Pasting : public KritzlTest {};

std::u32string u32(std::string_view utf8) {
    std::u32string text;
    // The loop has no step of its own: nextUtf8 moves pos past the character it returns.
    for (std::size_t pos = 0; pos < utf8.size();) text += nextUtf8(utf8, pos);
    return text;
}

TEST_F(Pasting, LaysTheTextOutAsABlockClippedAtTheSheetsEdges) {
    struct Case {
        const char* name;
        int row, col;
        std::string text;
        std::vector<std::string> rows;  // sheet rows from `row` on, columns col..col+width-1
        SheetCell end;
    };
    // Tab stops count from the paste's own column: pasted at column 5, "a\tb" puts b 8 columns
    // further, at 13, so after "\tc" on the next row the cursor ends at 14. At column 77 only 77
    // to 79 remain, so "abcdef" keeps "abc", "gh" is filled to the same width of 3, and the cursor
    // stops at 79.
    const Case cases[] = {
        {"LinesOfEveryEnd", 2, 10, "ab\rcd\nef\r\ngh", {"ab", "cd", "ef", "gh"}, {5, 12}},
        {"ShortLinesBlankFilled", 0, 0, "abcd\rx", {"abcd", "x   "}, {1, 1}},
        {"TabsFromThePastesColumn", 0, 5, "a\tb\r\tc", {"a       b", "        c"}, {1, 14}},
        {"OneTrailingLineEndStartsNoLine", 0, 0, "ab\r", {"ab"}, {0, 2}},
        {"ByteOrderMarkDropped", 0, 0, "\xEF\xBB\xBFxy", {"xy"}, {0, 2}},
        {"MissingCharacterIsOneMark", 0, 0, "a\xE4\xB8\xAD\xE2\x82\xAC" "b", {"a??b"}, {0, 4}},
        {"ControlCharactersDropped", 0, 0, "a\x01\x7F\xC2\x85" "b", {"ab"}, {0, 2}},
        {"RightEdgeClips", 0, 77, "abcdef\rgh", {"abc", "gh "}, {1, 79}},
        {"BottomEdgeClips", 70, 0, "a\rb\rc\rd", {"a", "b"}, {71, 1}},
    };
    for (const Case& c : cases) {
        resetProgram();
        clearCells(worksheet);
        // Dots make a blank that the paste wrote distinguishable from a cell it left alone. They
        // are stored directly, so they do not count towards the lastRow checked at the end.
        for (int r = 0; r < sheetRows; ++r)
            for (int col = 0; col < sheetCols; ++col) worksheet.sheet[r][col] = '.';
        editor.cursorRow = static_cast<std::int16_t>(c.row);
        editor.cursorCol = static_cast<std::int16_t>(c.col);
        const SheetCell end = pasteBlock(u32(c.text), CodeSet::sheetFile);
        EXPECT_EQ(end, c.end) << c.name;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const int row = c.row + static_cast<int>(i);
            // The byte count serves as the width because the expected rows are all ASCII.
            const int last = c.col + static_cast<int>(c.rows[i].size()) - 1;
            EXPECT_EQ(sheetText(row, c.col, last), c.rows[i]) << c.name << " row " << row;
            // A block that reaches column 79 has no neighbour on its right to check.
            if (last < sheetCols - 1) {
                EXPECT_EQ(sheetText(row, last + 1, last + 1), ".") << c.name << " row " << row;
            }
            if (c.col > 0) {
                EXPECT_EQ(sheetText(row, c.col - 1, c.col - 1), ".") << c.name << " row " << row;
            }
        }
        const int below = c.row + static_cast<int>(c.rows.size());
        if (below < sheetRows) {
            EXPECT_EQ(sheetText(below, c.col, c.col), ".") << c.name;
        }
        EXPECT_EQ(worksheet.lastRow, end.row) << c.name;
    }
}

TEST_F(Pasting, TakesTheGlyphsOfEveryCodeOnlyWhereTheRunsFilesHoldThem) {
    for (const CodeSet codes : {CodeSet::sheetFile, CodeSet::every}) {
        resetProgram();
        // In code page 437 these glyphs have the codes 10, 13 and 7, which text files use as
        // control characters.
        pasteBlock(u32("◙♪•"), codes);
        EXPECT_EQ(sheetText(0, 0, 2), codes == CodeSet::every ? "◙♪•" : "???");
    }
}

TEST_F(Pasting, OverwritesInInsertModeMovesTheCursorAndScrollsAsDownWould) {
    // Insert mode is on and "xyz" stands at the cursor, so a paste that inserted would push the
    // old text right instead of replacing it.
    keys({ext(keyIns)});
    typeKeys("xyz");
    keys({ext(keyHome)});
    std::string tall;
    // 25 lines, A to Y, each with its line end; the last one starts no further line, so Y lands on
    // row 24 and the cursor stays beside it.
    for (int i = 0; i < 25; ++i) tall += std::string(1, char('A' + i)) + "\r";
    script().queued.push_back(pasteOf(u32("12")));
    script().queued.push_back(pasteOf(u32(tall)));
    keys({27});
    editorLoop();
    // "12" over "xy", the cursor after it; the tall paste from there.
    EXPECT_EQ(sheetText(0, 0, 3), "12A ");
    EXPECT_EQ(sheetText(24, 2, 2), "Y");
    EXPECT_EQ(editor.cursorRow, 24);
    EXPECT_EQ(editor.cursorCol, 3);
    EXPECT_EQ(sheetWindow.screenRow, sheetWindow.bottomRow());
    // The window has 20 rows, screen rows 5 to 24. With sheet row 24 on the bottom one, the top
    // one shows sheet row 5, whose letter is F.
    const Grid& afterPaste = shownAt(static_cast<int>(script().shown.size()) - 1);
    EXPECT_EQ(rowText(afterPaste, 24, 2, 2), "Y");
    EXPECT_EQ(rowText(afterPaste, 5, 2, 2), "F");
    EXPECT_TRUE(editor.insertMode);
}

TEST_F(Pasting, GivesTheMarkedBlockAsUtf8LinesWithoutTrailingBlanks) {
    struct Case {
        const char* name;
        BlockCorners block;  // startCol, endCol, startRow, endRow
        std::string text;
    };
    clearCells(worksheet);
    worksheet.sheet[0][1] = 0xC9;
    worksheet.sheet[0][2] = 0xBB;
    worksheet.sheet[1][1] = 7;
    worksheet.sheet[1][3] = 'x';
    // The inverted blocks must give an empty text, not even a line end, whereas a blank row inside
    // a valid block still gives its "\n".
    const Case cases[] = {
        {"TwoRows", {1, 4, 0, 1}, "╔╗\n• x\n"},
        {"BlankRowsStay", {0, 4, 0, 2}, " ╔╗\n • x\n\n"},
        {"OneCell", {3, 3, 1, 1}, "x\n"},
        {"EndLeftOfStart", {3, 1, 0, 1}, ""},
        {"EndAboveStart", {1, 4, 1, 0}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(blockAsUtf8(worksheet, c.block), c.text) << c.name;
}

}  // namespace
}  // namespace kritzl::test
