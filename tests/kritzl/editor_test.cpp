// The editor screen, its key tables, and program start with a file named.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "file_test_support.h"
#include "named_cases.h"
#include "recovery.h"
#include "scripted_display.h"
#include "test_keys.h"
#include "sheetscreen.h"
#include "sheetwindow.h"
#include "sheetfile.h"

namespace kritzl {
namespace {

using namespace kritzl::test;

// Plays scripted keys through the editor and compares the sheet, the cursor and the captured
// screens with what those keys must leave. A test fills the sheet, queues keys and calls
// runEditor, which plays the queued keys before the ones handed to it. The sheet starts below the
// five menu rows, so sheet row n stands on screen row n + 5 until the window scrolls.
// worksheet.lastRow, the last used row, ties the tests together, since drawing, saving and moving
// rows depend on it. The Start tests come in through startProgram with a file name instead.
class Editor : public KritzlTest {
protected:
    // fillRows, with the first 20 on screen as after loading them.
    void showRows(int n) {
        // The sheet has to be filled before the redraw, which takes the rows from it.
        fillRows(n);
        redrawWindow(0);
    }
    // The extended key n times, as a user would walk to a row.
    void pressExtended(int scanCode, int n) { repeatKey(ext(scanCode), n); }
    void down(int n) { pressExtended(keyDown, n); }
};

TEST_F(Editor, EntryDrawsMenuAndStatusLine) {
    runEditor({});
    const Grid& g = shownAt(0);
    EXPECT_EQ(rowText(g, 0), "╔" + repeated("═", 78) + "╗");
    EXPECT_EQ(rowText(g, 1), "║An/Aus F10      ─ F2      ═ F4      ▄ F6      Wdhg F8               Hilfe  F1 ║");
    EXPECT_EQ(rowText(g, 2), "║                ░ F3      ▒ F5      ▓ F7      █ F9                            ║");
    EXPECT_EQ(rowText(g, 3), "║Block-Markieren AltF10    Tab-Belegung/Mischen  CtrlF10             Ende  ESC ║");
    // The parts add up to 80 cells: 5 + 68 + 5 + 2. The numbers therefore stand in columns 73 to
    // 77, where later tests read them, and the second one is the cursor column. INS later covers
    // columns 68 to 70 of the ═ run.
    EXPECT_EQ(rowText(g, 4), "╚═[ ]" + repeated("═", 68) + "00 00═╝");
    for (int c = 1; c <= 78; ++c) ASSERT_EQ(g[2][c].attr, attrInverse) << c;
    for (int c : {0, 79}) EXPECT_EQ(g[2][c].attr, attrNormal);
    for (int c = 0; c < 80; ++c) ASSERT_EQ(g[4][c].attr, attrNormal) << c;
    EXPECT_EQ(cursorAt(0), (CursorPos{5, 0}));
    EXPECT_EQ(currentAttr(), attrNormal);
}

TEST_F(Editor, EntryResetsCursorAndPensButKeepsTheSheet) {
    showRows(30);
    // Each value set here differs from the one entry must leave, so a field that was not reset
    // fails its check below. The 30 filled rows must survive, with lastRow still 29.
    editor.cursorRow = 17;
    sheetWindow.screenRow = 9;
    editor.cursorCol = 40;
    editor.penChar = editor.drawChar = editor.lastTyped = 'x';
    editor.drawMode = editor.savedFlag = true;
    editor.block.startRow = editor.block.endCol = 3;
    runEditor({});
    EXPECT_EQ(editor.cursorRow, 0);
    EXPECT_EQ(sheetWindow.screenRow, 5);
    EXPECT_EQ(editor.cursorCol, 0);
    EXPECT_EQ(editor.penChar, ' ');
    EXPECT_EQ(editor.drawChar, ' ');
    EXPECT_EQ(editor.lastTyped, ' ');
    EXPECT_FALSE(editor.drawMode);
    EXPECT_FALSE(editor.savedFlag);
    EXPECT_EQ(editor.block.startRow, 0);
    EXPECT_EQ(editor.block.endCol, 0);
    EXPECT_EQ(worksheet.lastRow, 29);
    EXPECT_EQ(sheetText(29, 0, 2), "r29");
}

TEST_F(Editor, TypingOverwritesAndFollowsTheCursor) {
    setSheetText(0, 0, "abcdef");
    // Four typed codes replace "abcd" and leave "ef" in columns 4 and 5, which puts the cursor on
    // column 4.
    runEditor({'X', 'Y', 3, 10});
    EXPECT_EQ(worksheet.sheet[0][0], 'X');
    EXPECT_EQ(worksheet.sheet[0][2], 3);   // control codes are typed like any character
    EXPECT_EQ(worksheet.sheet[0][3], 10);
    EXPECT_EQ(sheetText(0, 4, 5), "ef");
    EXPECT_EQ(editor.cursorCol, 4);
    EXPECT_EQ(editor.lastTyped, 10);
    EXPECT_EQ(rowText(5, 0, 1), "XY");
    EXPECT_EQ(rowText(4, 73, 77), "00 04");
}

TEST_F(Editor, InsertModeShiftsTheRowAndShowsIns) {
    setSheetText(0, 0, "abc");
    // The 80th cell is filled to show what an insert does at the row's end: the cells move one to
    // the right, 'z' drops off, and the blank from column 78 takes its place.
    worksheet.sheet[0][79] = 'z';
    runEditor({ext(keyIns), 'X'});
    EXPECT_TRUE(editor.insertMode);
    EXPECT_EQ(rowText(4, 68, 70), "INS");
    EXPECT_EQ(sheetText(0, 0, 3), "Xabc");
    EXPECT_EQ(worksheet.sheet[0][79], ' ');
    EXPECT_EQ(rowText(5, 0, 3), "Xabc");
    // Insert mode outlives the first run. This second Ins turns it off, which works only because
    // entering the editor does not reset insertMode itself.
    keys({ext(keyIns)});
    runEditor({});
    EXPECT_EQ(rowText(4, 68, 70), "═══");
    EXPECT_FALSE(editor.insertMode);
}

TEST_F(Editor, EightiethCharacterMovesToTheNextRowAlsoInInsertMode) {
    // End goes to column 79 on a blank row too, so the one typed character fills the last cell and
    // makes the cursor wrap. lastRow rises to 1 with it, although nothing is written on row 1.
    keys({ext(keyIns), ext(keyEnd)});
    runEditor({'a'});
    EXPECT_EQ(worksheet.sheet[0][79], 'a');
    EXPECT_EQ(editor.cursorRow, 1);
    EXPECT_EQ(editor.cursorCol, 0);
    EXPECT_EQ(sheetWindow.screenRow, 6);
    EXPECT_EQ(worksheet.lastRow, 1);
}

TEST_F(Editor, TypingAtTheLastCellStaysOnRow71) {
    showRows(72);
    // The window stops when its last line shows row 71, so its top goes 20, 40, 52 and not 60.
    // Nineteen Downs from row 52 then reach row 71 on screen row 24.
    keys({ext(keyPgDn), ext(keyPgDn), ext(keyPgDn)});
    down(19);
    keys({ext(keyEnd)});
    // The wrap after 'q', Enter and Down each ask for a row 72 that does not exist. The cursor
    // must stay on row 71, and lastRow must not grow past it.
    runEditor({'q', 13, ext(keyDown)});
    EXPECT_EQ(editor.cursorRow, 71);
    EXPECT_EQ(editor.cursorCol, 0);
    EXPECT_EQ(worksheet.sheet[71][79], 'q');
    EXPECT_EQ(sheetWindow.screenRow, 24);
}

TEST_F(Editor, BackspaceAndDelRemoveCharacters) {
    setSheetText(0, 0, "abcd");
    keys({8});  // at column 0: nothing
    // Two Rights put the cursor on 'c'. Backspace takes out the 'b' before it and leaves "acd"
    // with the cursor on column 1; Del then takes out the 'c' under the cursor, which gives "ad".
    runEditor({ext(keyRight), ext(keyRight), 8, ext(keyDel)});
    EXPECT_EQ(sheetText(0, 0, 3), "ad  ");
    EXPECT_EQ(rowText(5, 0, 3), "ad  ");
    EXPECT_EQ(editor.cursorCol, 1);
}

struct MoveCase {
    const char* name;
    int rows;  // rows filled before the keys
    std::vector<int> keys;
    int cursorRow, cursorCol, screenRow, lastRow;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MoveCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class Moves : public Editor, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, PlaceTheCursor) {
    const MoveCase& c = GetParam();
    showRows(c.rows);
    for (int k : c.keys) keys({k});
    runEditor({});
    EXPECT_EQ(editor.cursorRow, c.cursorRow);
    EXPECT_EQ(editor.cursorCol, c.cursorCol);
    EXPECT_EQ(sheetWindow.screenRow, c.screenRow);
    EXPECT_EQ(worksheet.lastRow, c.lastRow);
    EXPECT_EQ(cursor(), (CursorPos{c.screenRow, c.cursorCol}));
}

const int R = extendedCode(keyRight), L = extendedCode(keyLeft), U = extendedCode(keyUp),
          D = extendedCode(keyDown);

// The last two numbers of a case are the screen row and lastRow. In DownRaisesLastRow three Downs
// raise lastRow to 3, and Up moves the cursor back to row 2 without lowering it. In
// CtrlHomeGrowsLastRow the inserted row takes lastRow from 2 to 3 while the cursor stays on row 1.
// In CtrlEndOnLastUsedRowMovesUp row 2 goes away under the cursor, so both the cursor and lastRow
// end on 1.
INSTANTIATE_TEST_SUITE_P(Cases, Moves, ::testing::Values(
    MoveCase{"UpOnRow0", 1, {U}, 0, 0, 5, 0},
    MoveCase{"LeftOnColumn0", 1, {L}, 0, 0, 5, 0},
    MoveCase{"RightOnColumn79", 1, {extendedCode(keyEnd), R}, 0, 79, 5, 0},
    MoveCase{"HomeAndEnd", 1, {R, R, extendedCode(keyHome), R}, 0, 1, 5, 0},
    MoveCase{"DownRaisesLastRow", 1, {D, D, D, U}, 2, 0, 7, 3},
    MoveCase{"EnterGoesToColumn0OfNextRow", 1, {R, R, 13}, 1, 0, 6, 1},
    MoveCase{"TabStops", 1, {9, 9, 9, extendedCode(keyShiftTab)}, 0, 19, 5, 0},
    MoveCase{"UnknownExtendedKeyDoesNothing", 1, {extendedCode(keyF1 + 50), extendedCode(0)}, 0, 0, 5, 0},
    MoveCase{"CtrlEndNeedsTwoRows", 1, {extendedCode(keyCtrlEnd)}, 0, 0, 5, 0},
    MoveCase{"CtrlHomeGrowsLastRow", 3, {D, extendedCode(keyCtrlHome)}, 1, 0, 6, 3},
    MoveCase{"CtrlHomeRefusedWhenFull", 72, {extendedCode(keyCtrlHome)}, 0, 0, 5, 71},
    MoveCase{"CtrlEndOnLastUsedRowMovesUp", 3, {D, D, extendedCode(keyCtrlEnd)}, 1, 0, 6, 1}),
    caseName);

// Ctrl+End needs two used rows; below that it must not touch a cell.
TEST_F(Editor, CtrlEndLeavesASheetOfOneRowOrNoneAlone) {
    struct {
        const char* name;
        const char* fileBytes;
        int lastRow;
    } cases[] = {
        {"EmptyFileLoaded", "", -1},
        {"OneRow", "Hallo\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run inside one test, so the state left by the first has to be cleared by
        // hand.
        test::resetProgram();
        // The temporary stream lives until the end of this full expression, so it is still open
        // while readSheet reads from it.
        showLoadedSheet(readSheet(fileHolding(c.fileBytes).get(), worksheet));
        std::vector<std::string> before;
        for (int row = 0; row < sheetRows; ++row) before.push_back(sheetText(row));
        runEditor({ext(keyCtrlEnd)});
        EXPECT_EQ(worksheet.lastRow, c.lastRow);
        EXPECT_EQ(editor.cursorRow, 0);
        for (int row = 0; row < sheetRows; ++row) ASSERT_EQ(sheetText(row), before[row]) << row;
        EXPECT_EQ(rowText(5, 0, 5), sheetText(0, 0, 5));
    }
}

struct EmptyFileCase {
    const char* name;
    std::vector<int> keys;
    const char* row;  // what the keys leave on row 0
};

void PrintTo(const EmptyFileCase& c, std::ostream* os) { *os << c.name; }

class AfterAnEmptyFile : public Editor, public ::testing::WithParamInterface<EmptyFileCase> {};

// Loading an empty file leaves lastRow at -1, yet row 0 takes text: it must
// count as used, or saving drops it and Ctrl+Home blanks it.
TEST_P(AfterAnEmptyFile, RowZeroCountsOnceWrittenOn) {
    const EmptyFileCase& c = GetParam();
    showLoadedSheet(readSheet(fileHolding("").get(), worksheet));
    ASSERT_EQ(worksheet.lastRow, -1);
    for (int k : c.keys) keys({k});
    runEditor({});
    EXPECT_EQ(worksheet.lastRow, 0);
    // The expected text is UTF-8 here and one byte per cell in the file, hence the conversion.
    // Trailing blanks are cut, so "Hallo" gives seven bytes with CR LF.
    EXPECT_EQ(sheetFileBytes(worksheet), toCp437(c.row) + "\r\n");

    // Ctrl+Home inserts a blank row at the cursor on row 0 and pushes the written row down to row
    // 1, which only happens if row 0 counted as used.
    runEditor({ext(keyCtrlHome)});
    EXPECT_EQ(worksheet.lastRow, 1);
    EXPECT_EQ(sheetText(0), std::string(sheetCols, ' '));
    // The last column comes from the converted length: "══" is two cells but six bytes in UTF-8,
    // so the unconverted size would read too far.
    EXPECT_EQ(sheetText(1, 0, static_cast<int>(toCp437(c.row).size()) - 1), c.row);
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterAnEmptyFile, ::testing::Values(
    EmptyFileCase{"Typing", {'H', 'a', 'l', 'l', 'o'}, "Hallo"},
    EmptyFileCase{"Drawing", {extendedCode(keyF4), R, R}, "══"}),
    caseName);

struct RowDrawCase {
    const char* name;
    int sheetRow;  // the row holding code 10
    std::function<void()> draw;
    int screenRow;  // where that leaves it
};

void PrintTo(const RowDrawCase& c, std::ostream* os) { *os << c.name; }

class RowDrawnAgain : public Editor, public ::testing::WithParamInterface<RowDrawCase> {};

// Code 10 is a cell like any other: the row shows on past it, up to its
// 80th cell, whichever way it comes onto the screen.
TEST_P(RowDrawnAgain, ShowsAllEightyCellsCode10Included) {
    const RowDrawCase& c = GetParam();
    fillRows(30);
    setSheetText(c.sheetRow, 0, "a◙b");
    setSheetText(c.sheetRow, 79, "z");
    c.draw();
    EXPECT_EQ(rowText(c.screenRow), "a◙b" + std::string(76, ' ') + "z");
}

// Each screen row follows from the top row of the window. With 30 rows PgDn stops at top row 10,
// so row 25 stands on 5 + 15 = 20. After 25 Downs the top row is 6, and row 25 has just come in on
// screen row 24. With row 0 on top, row 12 stands on 17.
INSTANTIATE_TEST_SUITE_P(Ways, RowDrawnAgain, ::testing::Values(
    RowDrawCase{"Loaded", 12, [] { showLoadedSheet(false); }, 17},
    RowDrawCase{"PageDown", 25, [] { runEditor({ext(keyPgDn)}); }, 20},
    RowDrawCase{"PageUpAgain", 12, [] { runEditor({ext(keyPgDn), ext(keyPgUp)}); }, 17},
    RowDrawCase{"ScrolledIntoTheBottomRow", 25, [] {
        repeatKey(ext(keyDown), 25);
        runEditor({});
    }, 24}),
    caseName);

TEST_F(Editor, DownOnRow24ScrollsAndDrawsOnlyUsedRows) {
    showRows(22);
    // Nineteen Downs bring the cursor to screen row 24; the twentieth scrolls by one line, so r1
    // is on top.
    down(20);
    runEditor({});
    EXPECT_EQ(editor.cursorRow, 20);
    EXPECT_EQ(sheetWindow.screenRow, 24);
    EXPECT_EQ(rowText(5, 0, 2), "r1 ");
    EXPECT_EQ(rowText(24, 0, 3), "r20 ");

    down(22);  // row 21 is the last used one; past it the rows come up blank
    runEditor({});
    EXPECT_EQ(editor.cursorRow, 22);
    EXPECT_EQ(worksheet.lastRow, 22);
    EXPECT_EQ(rowText(23, 0, 3), "r21 ");
    EXPECT_EQ(rowText(24, 0, 3), "    ");
}

TEST_F(Editor, UpOnRow5ScrollsBackDown) {
    showRows(30);
    down(25);
    // After 25 Downs row 6 is on top. Nineteen Ups take the cursor there, and the last two scroll
    // the window back to row 4.
    pressExtended(keyUp, 21);
    runEditor({});
    EXPECT_EQ(editor.cursorRow, 4);
    EXPECT_EQ(sheetWindow.screenRow, 5);
    EXPECT_EQ(rowText(5, 0, 2), "r4 ");
    EXPECT_EQ(rowText(24, 0, 3), "r23 ");
}

TEST_F(Editor, PagingKeysMoveTheWindow) {
    showRows(45);
    runEditor({ext(keyPgDn)});
    EXPECT_EQ(editor.cursorRow, 20);
    EXPECT_EQ(rowText(5, 0, 3), "r20 ");
    // With 45 rows the top row can be 25 at most, so the two PgDn go to 20 and 25, and PgUp takes
    // 20 off again, which leaves 5.
    runEditor({ext(keyPgDn), ext(keyPgDn), ext(keyPgUp)});  // each entry starts at row 0
    EXPECT_EQ(editor.cursorRow, 5);
    EXPECT_EQ(rowText(5, 0, 2), "r5 ");
}

TEST_F(Editor, EscapeEndsTheLoopAfterTheRefresh) {
    // The 'x' behind code 27 must stay unread, while the Right before it must already show in the
    // status line.
    keys({ext(keyRight), 27, 'x'});
    editorLoop();
    EXPECT_EQ(keysLeft(), 1u);
    EXPECT_EQ(rowText(4, 73, 77), "00 01");
    EXPECT_EQ(cursor(), (CursorPos{5, 1}));
}

class Start : public KritzlTest {
protected:
    // The test works inside this directory, so names without a path, such as the one given to
    // mkfifo, land here.
    TempDir dir{TempDir::enter};

    static void startWith(const std::string& file) {
        test::resetProgram();
        startProgram(readStart(file, sheetFiles));
    }
    // A file in the test's own directory, by its full name.
    std::string tempFile(const std::string& name, const std::string& bytes) {
        writeFile(name, bytes);
        return dir.file(name);
    }
};

// The blank at the end belongs to the message: it makes 30 cells, columns 26 to 55, and the
// inverse attribute ends with them.
const char missing[] = "*** Datei nicht vorhanden *** ";

TEST_F(Start, MissingFileShowsMessageOverTheEmptySheet) {
    startWith("/nonexistent/kritzl-missing.txt");
    EXPECT_EQ(rowText(5, 26, 55), missing);
    EXPECT_EQ(attrAt(5, 26), attrInverse);
    EXPECT_EQ(attrAt(5, 56), attrNormal);
    EXPECT_EQ(currentAttr(), attrNormal);
    // The message is only on the screen. If it went into the sheet, it would be saved along with
    // the user's text.
    EXPECT_EQ(sheetText(0), std::string(80, ' '));
    EXPECT_EQ(worksheet.lastRow, 0);

    keys({'a', 27});  // typing writes over the message only where it types
    editorLoop();
    EXPECT_EQ(rowText(5, 26, 28), "***");
    EXPECT_EQ(rowText(5, 0, 0), "a");
}

TEST_F(Start, DirectoryCountsAsMissing) {
    // A directory does exist, so checking that the name is there is not enough to tell a sheet
    // file from it.
    startWith(::testing::TempDir());
    EXPECT_EQ(rowText(5, 26, 55), missing);
}

TEST_F(Start, NamedPipeCountsAsMissingInsteadOfWaitingForAWriter) {
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does so
    // here, so a plain open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    startWith("pipe");
    EXPECT_EQ(rowText(5, 26, 55), missing);
    EXPECT_EQ(worksheet.lastRow, 0);
}

TEST_F(Start, LoadsTheFileByItsFullNameAndKeepsItWhole) {
    std::string name = tempFile("kritzl-start-with-a-long-name.txt", "Hallo\r\nWelt\r\n");
    startWith(name);
    EXPECT_EQ(rowText(5, 0, 5), "Hallo ");
    EXPECT_EQ(rowText(6, 0, 4), "Welt ");
    EXPECT_EQ(worksheet.lastRow, 1);
    // The full path has to come back uncut from both places, the buffer in editor and
    // editedFile().
    EXPECT_EQ(std::string(editor.fileName), name);
    EXPECT_EQ(std::string(editedFile()), name);
}

}  // namespace
}  // namespace kritzl
