// The block screen: its menu with the two corner fields, marking corners
// with Enter, its cursor keys, the copy and the help.
#include "block.h"

#include "scripted_display.h"
#include "sheetscreen.h"
#include "sheetwindow.h"

#include <string>
#include <vector>

namespace kritzl {
namespace {

using namespace kritzl::test;

// Runs blockScreen and editorLoop on key lists queued beforehand, then checks the sheet, the
// editor state and the pictures shown on the way. A test sets up sheet and state first, queues its
// keys and only then makes the call; each list ends with 27, the ESC that leaves. Picture 0 is the
// screen on entry, and each key adds one. While nothing has scrolled, sheet row r stands on screen
// row r + 5.
class BlockScreen : public KritzlTest {};

// Each row fills screen columns 1 to 78, so the index in the string is the column less one; the
// corner fields take columns 53 to 57.
const char* const menuRows[] = {
    " Blockanfang/-ende markieren  CR       Blockanfang: 00/00            Hilfe F1 ",
    " markierten Block kopieren    AltF8    Blockende  : 00/00                     ",
    "                                                                   zurück ESC ",
};

TEST_F(BlockScreen, MenuShowsTheCornerFieldsInNormalVideo) {
    // Values other than zero, so the zeros expected on the screen and in editor.block can only
    // come from the entry clearing them.
    editor.block.startRow = 3;
    editor.block.endCol = 9;
    editor.cursorCol = 12;
    keys({27});
    blockScreen();
    const Grid& entry = shownAt(0);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(rowText(entry, row, 1, 78), menuRows[row - 1]);
        for (int col = 1; col <= 78; ++col) {
            const bool field = row < 3 && col >= 53 && col <= 57;
            EXPECT_EQ(entry[row][col].attr, field ? attrNormal : attrInverse) << row << "," << col;
        }
    }
    EXPECT_EQ(cursorAt(0), (CursorPos{5, 12}));
    EXPECT_EQ(editor.block.startRow, 0);
    EXPECT_EQ(editor.block.endCol, 0);
    EXPECT_EQ(currentAttr(), attrNormal);
}

TEST_F(BlockScreen, EnterMarksStartAndEndInTurn) {
    // The corners are given as row/column: five Downs and seven Rights make 05/07.
    repeatKey(ext(keyDown), 5);
    repeatKey(ext(keyRight), 7);
    keys({13});                      // start 05/07
    keys({ext(keyEnd), ext(keyPgDn)});
    // 66 Downs from row 5 are enough for 71, the last row of the sheet.
    repeatKey(ext(keyDown), 66);  // row 71
    keys({13});                      // end 71/79
    keys({ext(keyHome), ext(keyUp), 13, 27});  // a new start, 70/00
    blockScreen();
    EXPECT_EQ(rowText(lastShown(), 1, 53, 57), "70/00");
    // The third Enter sets only the start again; the end keeps its place.
    EXPECT_EQ(rowText(lastShown(), 2, 53, 57), "71/79");
    // Twelve cursor keys come first, so the first Enter is key 13 and its result is picture 13.
    EXPECT_EQ(rowText(shownAt(13), 1, 53, 57), "05/07");
    EXPECT_EQ(editor.block.startRow, 70);
    EXPECT_EQ(editor.block.startCol, 0);
    EXPECT_EQ(editor.block.endRow, 71);
    EXPECT_EQ(editor.block.endCol, 79);
    EXPECT_EQ(lastShown()[1][55].attr, attrNormal);
    EXPECT_EQ(lastShown()[2][53].attr, attrNormal);
    // lastRow stands at 71 though no text was entered and the cursor went back up to row 70.
    EXPECT_EQ(worksheet.lastRow, 71);
    EXPECT_EQ(cursor(), (CursorPos{sheetWindow.screenRow, 0}));
    EXPECT_EQ(rowText(4, 73, 77), "70 00");
}

TEST_F(BlockScreen, CursorKeysMoveAndScrollWithoutDrawing) {
    // With draw mode on and a pen set, a cursor key that drew would change the sheet rows compared
    // at the end.
    editor.drawMode = true;
    editor.penChar = editor.drawChar = 205;
    for (int row = 0; row < 30; ++row) setSheetText(row, 0, "Zeile " + std::to_string(row));
    worksheet.lastRow = 29;
    // The text went straight into the sheet, so the window must be redrawn to show it.
    redrawWindow(0);
    repeatKey(ext(keyDown), 20);  // past screen row 24: the window scrolls
    keys({9, 9, ext(keyShiftTab), ext(keyLeft), ext(keyUp), 27});
    blockScreen();
    EXPECT_EQ(editor.cursorRow, 19);
    // Screen row 24 holds sheet row 19 at first; the twentieth Down scrolls by one, and the Up
    // then goes to row 19 on screen row 23.
    EXPECT_EQ(sheetWindow.screenRow, 23);
    EXPECT_EQ(editor.cursorCol, 8);
    EXPECT_EQ(rowText(5, 0, 7), "Zeile 1 ");
    EXPECT_EQ(rowText(24, 0, 8), "Zeile 20 ");
    for (int row = 0; row < 30; ++row)
        EXPECT_EQ(sheetText(row, 0, 9), "Zeile " + std::to_string(row) + std::string(row < 10 ? 3 : 2, ' '));
    EXPECT_EQ(worksheet.lastRow, 29);
}

TEST_F(BlockScreen, AltF8CopiesTheMarkedBlockAndRedrawsTheWindow) {
    setSheetText(1, 2, "╔═╗");
    setSheetText(2, 2, "╚═╝");
    // The corners become (1, 2) and (2, 4), then the cursor goes to (4, 5). The 2 x 3 block lands
    // in rows 4 and 5, columns 5 to 7, and shows on screen rows 9 and 10.
    keys({ext(keyDown), ext(keyRight), ext(keyRight), 13});
    keys({ext(keyDown), ext(keyRight), ext(keyRight), 13});
    keys({ext(keyDown), ext(keyDown), ext(keyRight), ext(keyAltF8), 27});
    blockScreen();
    EXPECT_EQ(sheetText(4, 5, 7), "╔═╗");
    EXPECT_EQ(sheetText(5, 5, 7), "╚═╝");
    EXPECT_EQ(rowText(9, 0, 8), "     ╔═╗ ");
    EXPECT_EQ(rowText(10, 0, 8), "     ╚═╝ ");
    EXPECT_EQ(editor.cursorRow, 4);
    EXPECT_EQ(editor.cursorCol, 5);
    EXPECT_EQ(worksheet.lastRow, 5);
}

TEST_F(BlockScreen, HelpIsLaidOverAndTheScreenComesBack) {
    setSheetText(3, 0, "unter der Hilfe");
    redrawWindow(0);
    keys({ext(keyF1), 'x', 27, 27});
    blockScreen();
    const Grid& help = shownAt(1);
    EXPECT_EQ(help[7][0].ch, 201);
    // Screen row 8 shows the text of sheet row 3, so it must differ under the help and return
    // afterwards.
    EXPECT_NE(rowText(help, 8, 1, 78), rowText(shownAt(0), 8, 1, 78));
    EXPECT_EQ(rowText(8, 0, 14), "unter der Hilfe");
    EXPECT_EQ(rowText(lastShown(), 1, 1, 78), menuRows[0]);
    EXPECT_EQ(currentAttr(), attrNormal);
    EXPECT_EQ(cursor(), (CursorPos{5, 0}));
}

TEST_F(BlockScreen, LeavingKeepsTheCornersAndGivesTheEditorMenuBack) {
    keys({ext(keyDown), 13, ext(keyRight), 13, 27});
    blockScreen();
    EXPECT_EQ(editor.block.startRow, 1);
    EXPECT_EQ(editor.block.endCol, 1);
    EXPECT_EQ(rowText(1, 1, 10), "An/Aus F10");
    EXPECT_EQ(rowText(4, 2, 4), "[ ]");
}

TEST_F(BlockScreen, EnteringClearsTheCorners) {
    keys({ext(keyDown), 13, ext(keyRight), 13, 27});
    blockScreen();
    // A second visit in the same test: the corners of the first are still set when it begins.
    keys({27});
    blockScreen();
    EXPECT_EQ(editor.block.startRow, 0);
    EXPECT_EQ(editor.block.endCol, 0);
    EXPECT_EQ(rowText(lastShown(), 1, 53, 57), "00/00");
}

class BlockFromTheEditor : public KritzlTest {};

TEST_F(BlockFromTheEditor, AltF8BeforeAnyMarkCopiesCellZeroZero) {
    setSheetText(0, 0, "Q");
    editor.block.startRow = 4;  // left from before: every editor entry clears the corners
    editor.block.endRow = 6;
    editor.block.endCol = 9;
    // Two Downs and a Right put the copy at (2, 1). With the old corners, blank cells from rows 4
    // to 6 would be copied and no Q would appear.
    keys({ext(keyDown), ext(keyDown), ext(keyRight), ext(keyAltF8), 27});
    editorLoop();
    EXPECT_EQ(sheetText(2, 0, 2), " Q ");
    EXPECT_EQ(rowText(7, 0, 2), " Q ");
    EXPECT_EQ(worksheet.lastRow, 2);
    EXPECT_EQ(cursor(), (CursorPos{7, 1}));
}

TEST_F(BlockFromTheEditor, CornersMarkedInTheBlockScreenServeAltF8InTheEditor) {
    setSheetText(0, 0, "ab");
    setSheetText(1, 0, "cd");
    // The first 27 only returns to the editor. Both lists are used up by one editorLoop call, so
    // the corners are not cleared in between.
    keys({ext(keyAltF10), 13, ext(keyDown), ext(keyRight), 13, 27});
    keys({ext(keyDown), ext(keyDown), ext(keyRight), ext(keyAltF8), 27});  // from (1, 1) to (3, 2)
    editorLoop();
    EXPECT_EQ(sheetText(3, 0, 3), "  ab");
    EXPECT_EQ(sheetText(4, 0, 3), "  cd");
    EXPECT_EQ(rowText(9, 0, 3), "  cd");
    EXPECT_EQ(rowText(3, 1, 22), "Block-Markieren AltF10");
    EXPECT_EQ(rowText(1, 1, 10), "An/Aus F10");
    EXPECT_EQ(rowText(4, 2, 4), "[ ]");
    EXPECT_EQ(worksheet.lastRow, 4);
}

}  // namespace
}  // namespace kritzl
