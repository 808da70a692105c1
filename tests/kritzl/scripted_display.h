// Test fixture for kritzl: a scripted display in place of the terminal, and
// the program's start state before every test.
//
//   class MyScreen : public kritzl::test::KritzlTest {};
//   TEST_F(MyScreen, TypesAndMovesDown) {
//       keys({'a', 'b', ext(keyDown), 27});   // plain codes; ext(scan) for extended keys
//       typeKeys("äß═");                        // UTF-8 text queued as its CP437 codes
//       editorLoop();
//       EXPECT_EQ(rowText(5, 0, 2), "ab ");     // screen row 5, columns 0..2, as UTF-8
//       EXPECT_EQ(sheetText(0, 0, 1), "ab");    // worksheet row 0, columns 0..1
//       EXPECT_EQ(attrAt(1, 1), attrInverse);
//       EXPECT_EQ(cursor(), (CursorPos{6, 0})); // the hardware cursor
//   }
//
// Every readInput shows the grid first; the fixture keeps what was shown, so a
// window that is closed again before the procedure returns can still be
// checked: shownAt(n) is the screen at the n-th key read (0-based) and
// rowText(shownAt(n), row) reads it. When the script runs out, readInput gives
// ESC a few times, then throws, so that a runaway loop fails instead of
// hanging; each of those reads fails the test unless it called
// allowRunningOut(), since a loop that needs one more key than the user
// gives would otherwise pass.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cp437.h"
#include "editor.h"
#include "screen.h"
#include "script_input.h"
#include "sheet.h"

namespace kritzl {
// A cursor in a failure message reads as (row, col), not as its bytes.
inline void PrintTo(const CursorPos& pos, std::ostream* os) { *os << '(' << pos.row << ", " << pos.col << ')'; }
// A key reads as its plain code or as "extended" and its scan code.
inline void PrintTo(Key key, std::ostream* os) {
    *os << (isExtended(key) ? "extended " : "plain ") << codeOf(key);
}
}  // namespace kritzl

namespace kritzl::test {

class ScriptedDisplay : public Display {
public:
    bool colours = true;
    int rows = screenRows;  // the grid's rows shown; a queued Resize changes it

    bool hasColours() override { return colours; }
    int shownRows() override { return rows; }
    void show(const Grid& grid, int cursorRow, int cursorCol) override;
    Input nextInput() override;
    void copyOut(std::string_view utf8) override { copied.emplace_back(utf8); }

    void clear();
    std::deque<ScriptInput> queued;
    std::vector<Grid> shown;             // the grid at each key read
    std::vector<CursorPos> shownCursor;  // the hardware cursor at each key read
    int readsPastEnd = 0;
    bool mayRunOut = false;
    std::vector<std::string> copied;     // each text given to the clipboard
};

// The display the fixture installs.
ScriptedDisplay& script();

// Resets everything the way the program starts (with no file named), in German.
void resetProgram();
// The same on a display that shows `rows` of the grid's rows.
void resetProgramShowing(int rows);
// From now on the texts of `language` ("en": the catalog built here).
void speak(const char* language);

constexpr int ext(int scanCode) { return extendedCode(scanCode); }
void keys(std::initializer_list<int> codes);
void typeKeys(std::string_view utf8);
// UTF-8 text queued as one paste.
void paste(std::string_view utf8);
// One key queued `times` times, as a user walks to a row or a column.
void repeatKey(int code, int times);
// A name typed into the file-name prompt: its first letter leaves the list
// for the name field, Enter ends the name.
void typeName(std::string_view name);
std::size_t keysLeft();
// For a test that ends a procedure by letting the script run out.
void allowRunningOut();

// Screen rows and worksheet rows as UTF-8; columns inclusive.
std::string rowText(const Grid& grid, int row, int fromCol = 0, int toCol = screenCols - 1);
std::string rowText(int row, int fromCol = 0, int toCol = screenCols - 1);
std::string sheetText(int row, int fromCol = 0, int toCol = sheetCols - 1);
// Writes UTF-8 text into the worksheet from (row, col), as CP437 codes.
void setSheetText(int row, int col, std::string_view utf8);
// Rows 0..n-1 hold "r0", "r1", ... and lastRow is n-1.
void fillRows(int n);
// The 80 cells of every row and the last used row alike; what lies past
// the cells is no part of the picture.
bool sameSheet(const Worksheet& a, const Worksheet& b);

std::uint8_t charAt(int row, int col);
std::uint8_t attrAt(int row, int col);
CursorPos cursor();
const Grid& shownAt(std::size_t read);
CursorPos cursorAt(std::size_t read);
// The screen at the last key read: what a screen showed as its last key came,
// before it gave back what it covered.
const Grid& lastShown();
// The first key read (0-based) at which row held text from col; -1 if none.
int firstShowing(int row, int col, std::string_view text);
// True when some screen shown while keys were read held text at (row, col).
inline bool wasShown(int row, int col, std::string_view text) { return firstShowing(row, col, text) >= 0; }

// Every cell alike in character and attribute; a failure names the first
// cell that differs.
::testing::AssertionResult sameScreen(const Grid& actual, const Grid& expected);

// text written `times` times over.
std::string repeated(std::string_view text, int times);

class KritzlTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgram(); }
    void TearDown() override { expectScriptNotOverrun(); }
    static void expectScriptNotOverrun();
};

}  // namespace kritzl::test
