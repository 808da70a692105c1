// Drawing mode: the pens, the joints the line pens make with lines already on
// the sheet, the half-block pen, and the cursor keys as a pen in the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp437.h"
#include "draw.h"
#include "named_cases.h"
#include "scripted_display.h"
#include "test_keys.h"
#include "sheetscreen.h"
#include "sheetwindow.h"

namespace kritzl::test {
namespace {

// Tests drawing at three depths: neighbourStroke reads the line in one cell beside the cursor,
// drawStep writes the cursor's cell for a move, and runEditor works through queued keys. The
// direct tests set up the global worksheet, editor and sheetWindow by hand. The editor tests queue
// their keys first, call runEditor, then examine the sheet and the screen, where shownAt and
// cursorAt look back to the state after a given number of keys.
class Drawing : public KritzlTest {};

void press(int key, int times = 1) {
    repeatKey(key, times);
}

// toCp437 drops characters that CP437 lacks, so a mistyped one leaves an empty string and at(0)
// throws instead of giving a wrong code.
std::uint8_t code(const char* utf8) {
    return static_cast<std::uint8_t>(toCp437(utf8).at(0));
}

// Cells off the sheet are skipped, so a case on row 0 or column 0 can name all four neighbours
// without writing out of bounds.
void putOnSheet(int row, int col, const char* utf8) {
    if (row >= 0 && row < sheetRows && col >= 0 && col < sheetCols) setSheetText(row, col, utf8);
}

// Places the cursor on a sheet cell as the editor would show it.
void placeCursor(int row, int col) {
    editor.cursorRow = static_cast<std::int16_t>(row);
    editor.cursorCol = static_cast<std::int16_t>(col);
    // The sheet begins on screen row 5 and shows 20 rows: sheet row 10 goes to screen row 15, row
    // 71 to 5 + 11 = 16.
    sheetWindow.screenRow = static_cast<std::int16_t>(5 + row % 20);
}

int cellsHolding(std::uint8_t ch) {
    int count = 0;
    for (const auto& row : worksheet.sheet)
        for (int col = 0; col < sheetCols; ++col) count += row[col] == ch;
    return count;
}

// --- the stroke table, read from the neighbours' side

TEST_F(Drawing, ThirteenSingleAndThirteenDoubleStrokesPointAtEachSide) {
    struct Neighbour {
        Side side;
        int row, col;  // where the neighbour of (10, 10) lies
    };
    const Neighbour neighbours[] = {
        {Side::up, 9, 10}, {Side::down, 11, 10}, {Side::left, 10, 9}, {Side::right, 10, 11}};
    // For each side every code is put into that one neighbour and read from the centre. The other
    // neighbours keep code 255 from their own round, which has no stroke.
    for (const Neighbour& n : neighbours) {
        int singles = 0, doubles = 0;
        std::string singleAbove;
        for (int c = 1; c < 256; ++c) {
            worksheet.sheet[n.row][n.col] = static_cast<std::uint8_t>(c);
            placeCursor(10, 10);
            // 0 for no stroke towards the cursor, 1 for a single and 2 for a double one.
            const int weight = neighbourStroke(n.side);
            singles += weight == 1;
            doubles += weight == 2;
            // Kept for one side as an exact list, since the totals alone would not notice two
            // codes swapped.
            if (weight == 1 && n.side == Side::up) singleAbove += std::to_string(c) + " ";
            EXPECT_TRUE(weight == 0 || (c >= 179 && c <= 218)) << c;
        }
        EXPECT_EQ(singles, 13) << static_cast<int>(n.side);
        EXPECT_EQ(doubles, 13) << static_cast<int>(n.side);
        if (n.side == Side::up) {
            // The characters with a single stroke downwards, such as 179 │, 191 ┐ and 218 ┌. The
            // horizontal 196 ─ has none and is absent.
            EXPECT_EQ(singleAbove, "179 180 181 184 191 194 195 197 198 209 213 216 218 ");
        }
    }
}

TEST_F(Drawing, OutsideTheSheetCarriesNoStroke) {
    // ╬ has double strokes on all four sides, so a 0 below can only come from the edge of the
    // sheet.
    for (auto& row : worksheet.sheet)
        for (int col = 0; col < sheetCols; ++col) row[col] = code("╬");
    placeCursor(0, 0);
    EXPECT_EQ(neighbourStroke(Side::up), 0);
    EXPECT_EQ(neighbourStroke(Side::left), 0);
    EXPECT_EQ(neighbourStroke(Side::down), 2);
    EXPECT_EQ(neighbourStroke(Side::right), 2);
    // The last cell of a sheet of 72 rows by 80 columns.
    placeCursor(71, 79);
    EXPECT_EQ(neighbourStroke(Side::down), 0);
    EXPECT_EQ(neighbourStroke(Side::right), 0);
    EXPECT_EQ(neighbourStroke(Side::up), 2);
    EXPECT_EQ(neighbourStroke(Side::left), 2);
}

// --- one drawing step among given neighbours

struct JointCase {
    const char* name;
    const char* pen;
    Side move;
    const char *up, *down, *left, *right;  // neighbours; "" for none
    const char* expected;
    // The middle of the sheet; only the edge cases give a position of their own.
    int row = 10, col = 10;
};

void PrintTo(const JointCase& c, std::ostream* os) { *os << c.name; }

class Joints : public Drawing, public ::testing::WithParamInterface<JointCase> {};

TEST_P(Joints, StepWritesTheJoint) {
    const JointCase& c = GetParam();
    putOnSheet(c.row - 1, c.col, c.up);
    putOnSheet(c.row + 1, c.col, c.down);
    putOnSheet(c.row, c.col - 1, c.left);
    putOnSheet(c.row, c.col + 1, c.right);
    placeCursor(c.row, c.col);
    // penChar decides which rule applies; drawChar is where drawStep leaves the character it
    // wrote, as checked below.
    editor.penChar = editor.drawChar = code(c.pen);
    drawStep(c.move);
    EXPECT_EQ(sheetText(c.row, c.col, c.col), c.expected);
    EXPECT_EQ(editor.drawChar, code(c.expected));
    // drawStep only writes. Moving the cursor is left to its caller.
    EXPECT_EQ(editor.cursorRow, c.row);
    EXPECT_EQ(editor.cursorCol, c.col);
}

// A line pen joins the stroke it is about to make with the cell behind and the two cells beside
// the move. Of those two, the upper or left one is asked first and sets the weight; the other
// joins only at the same weight. So ─ moving right with │ above and ║ below gives └, and with ║
// above and │ below ╙. The half-block pen gives █ when moving up, and when moving down too, unless
// a ▄ lies beside it and no █ above.
const JointCase jointCases[] = {
    {"NothingAroundGivesTheLine", "─", Side::right, "", "", "", "", "─"},
    {"SingleAboveAndBelowGivesATee", "─", Side::right, "│", "│", "", "", "├"},
    {"LineBehindMakesItACross", "─", Side::right, "│", "│", "─", "", "┼"},
    {"OnlyBelowGivesACorner", "─", Side::right, "", "│", "", "", "┌"},
    {"DoubleAboveAndBelow", "─", Side::right, "║", "║", "", "", "╟"},
    {"LowerLineOfOtherWeightIsNotJoined", "─", Side::right, "│", "║", "", "", "└"},
    {"FirstSideDecidesTheWeight", "─", Side::right, "║", "│", "", "", "╙"},
    {"CellAheadIsNeverRead", "─", Side::right, "", "", "", "│", "─"},
    {"BackOfOtherWeightStillAPlainLine", "─", Side::left, "", "", "", "═", "─"},
    {"LeftwardsUnderALineWithLineBehind", "─", Side::left, "│", "", "", "─", "┴"},
    {"UpwardsBetweenLines", "─", Side::up, "", "│", "─", "─", "┼"},
    {"DoublePenDownBetweenSingleLines", "═", Side::down, "", "", "─", "─", "╥"},
    {"DoublePenDownWithDoubleLeftOnly", "═", Side::down, "", "", "═", "", "╗"},
    {"DoublePenDownSecondSideOfOtherWeight", "═", Side::down, "", "", "═", "─", "╗"},
    {"DoublePenUnderASingleLineStaysUnjoined", "═", Side::down, "─", "", "", "", "║"},
    {"DoublePenAcrossDoubleLine", "═", Side::right, "║", "║", "═", "", "╬"},
    {"DoublePenAcrossSingleLine", "═", Side::left, "│", "│", "", "═", "╪"},
    {"RowZeroWithALineBelow", "─", Side::right, "", "│", "", "", "┌", 0, 10},
    {"LastRowWithALineAbove", "─", Side::right, "│", "", "", "", "└", 71, 10},
    {"ColumnZeroLeftIsOutside", "═", Side::down, "", "", "", "═", "╔", 10, 0},
    {"PlainPenIgnoresLines", "░", Side::right, "│", "│", "─", "─", "░"},
    {"SingleVerticalIsAPlainPen", "│", Side::right, "│", "│", "", "", "│"},
    {"DoubleVerticalIsAPlainPen", "║", Side::down, "", "", "═", "═", "║"},
    {"BlankPenErases", " ", Side::up, "│", "│", "─", "─", " "},
    {"HalfBlockRightGivesLowerHalf", "▄", Side::right, "", "", "", "", "▄"},
    {"HalfBlockRightUnderFullBlock", "▄", Side::right, "█", "", "", "", "█"},
    {"HalfBlockUpIsFull", "▄", Side::up, "", "", "▄", "▄", "█"},
    {"HalfBlockDownUnderFullBlock", "▄", Side::down, "█", "", "▄", "", "█"},
    {"HalfBlockDownBesideLowerHalfLeft", "▄", Side::down, "", "", "▄", "", "▄"},
    {"HalfBlockDownBesideLowerHalfRight", "▄", Side::down, "", "", "", "▄", "▄"},
    {"HalfBlockDownAloneIsFull", "▄", Side::down, "▄", "█", "", "", "█"},
    {"HalfBlockOnRowZeroRight", "▄", Side::right, "", "█", "", "", "▄", 0, 5},
};

INSTANTIATE_TEST_SUITE_P(Drawing, Joints, ::testing::ValuesIn(jointCases), caseName);

// Every set of strokes the line rule can ask for has its character.
TEST_F(Drawing, LinePensAlwaysFindABoxCharacter) {
    // The blank stands for no line and also overwrites what the previous round left in that cell.
    const char* around[] = {" ", "│", "║", "─", "═", "┼", "╬"};
    const Side moves[] = {Side::up, Side::down, Side::left, Side::right};
    // Two pens, four moves and seven choices for each of four neighbours make 8 * 2401 = 19208
    // combinations.
    for (const char* pen : {"─", "═"})
        for (Side move : moves)
            for (const char* a : around)
                for (const char* b : around)
                    for (const char* c : around)
                        for (const char* d : around) {
                            putOnSheet(9, 10, a);
                            putOnSheet(11, 10, b);
                            putOnSheet(10, 9, c);
                            putOnSheet(10, 11, d);
                            placeCursor(10, 10);
                            editor.penChar = code(pen);
                            drawStep(move);
                            const int drawn = worksheet.sheet[10][10];
                            // 179 to 218 are the box-drawing codes. An assertion rather than an
                            // expectation, so a broken rule reports one combination and not
                            // thousands.
                            ASSERT_TRUE(drawn >= 179 && drawn <= 218)
                                << pen << " move " << static_cast<int>(move) << " around " << a << b << c << d;
                        }
}

// --- the editor with the pen keys

struct RectangleCase {
    const char* name;
    int pen;
    std::vector<std::string> rows;  // sheet rows 2..5, columns 2..7
    const char* topAfterRight;      // row 2 after one more Right from (2, 2)
};

void PrintTo(const RectangleCase& c, std::ostream* os) { *os << c.name; }

class Rectangles : public Drawing, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(Rectangles, DrawnClockwiseFromRowTwoColumnTwo) {
    const RectangleCase& c = GetParam();
    press(ext(keyDown), 2);
    press(ext(keyRight), 2);
    // The pen key also switches drawing on, so the moves before it leave no trace.
    press(ext(c.pen));
    // Each move writes the cell being left and then steps on, so a corner gets its shape only when
    // the cursor turns away from it.
    press(ext(keyRight), 5);
    press(ext(keyDown), 3);
    press(ext(keyLeft), 5);
    press(ext(keyUp), 3);
    // The keys so far: 2 + 2 + 1 + 5 + 3 + 5 + 3 = 21. The cursor is back at the start, whose cell
    // still holds what the first step wrote.
    const std::size_t beforeLastRight = 21;
    press(ext(keyRight));
    runEditor();

    const Grid& drawn = shownAt(beforeLastRight);
    // Sheet row 2 is on screen row 7, as the sheet starts at screen row 5.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rowText(drawn, 7 + i, 2, 7), c.rows[i]) << "row " << 2 + i;
    EXPECT_EQ(cursorAt(beforeLastRight), (CursorPos{7, 2}));
    EXPECT_EQ(sheetText(2, 2, 7), c.topAfterRight);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(sheetText(2 + i, 2, 7), c.rows[i]);
    EXPECT_EQ(cursor(), (CursorPos{7, 3}));
}

// The first cell was drawn with nothing around it and is a plain line. When it is left a second
// time, the left edge lies below it, and ─ becomes ┌. The half-block outline gains nothing there,
// since ▄ moving right changes only under a █.
const RectangleCase rectangleCases[] = {
    {"Single", keyF2, {"─────┐", "│    │", "│    │", "└────┘"}, "┌────┐"},
    {"Double", keyF4, {"═════╗", "║    ║", "║    ║", "╚════╝"}, "╔════╗"},
    {"HalfBlock", keyF6, {"▄▄▄▄▄▄", "█    █", "█    █", "█▄▄▄▄█"}, "▄▄▄▄▄▄"},
};

INSTANTIATE_TEST_SUITE_P(Drawing, Rectangles, ::testing::ValuesIn(rectangleCases), caseName);

TEST_F(Drawing, LineAcrossExistingLinesJoinsThem) {
    for (int row = 0; row <= 4; ++row) {
        // Three bars through rows 0 to 4, with weights single, double and single, for the
        // horizontal line to cross on row 2.
        setSheetText(row, 4, "│");
        setSheetText(row, 8, "║");
        setSheetText(row, 11, "│");
    }
    press(ext(keyDown), 2);
    // The pen starts on the first bar itself. The old character in the cursor's cell does not
    // count: with │ above and below and nothing behind, it becomes ├, not ┼.
    press(ext(keyRight), 4);
    press(ext(keyF2));
    // Nine steps write columns 4 to 12; column 13, where the cursor ends, stays blank.
    press(ext(keyRight), 9);
    runEditor();
    EXPECT_EQ(sheetText(2, 3, 13), " ├───╫──┼─ ");
    EXPECT_EQ(rowText(7, 4, 12), "├───╫──┼─");
    // Only the crossed cell changes; the bars above and below keep their characters.
    EXPECT_EQ(sheetText(1, 4, 11), "│   ║  │");
    EXPECT_EQ(sheetText(3, 4, 11), "│   ║  │");
}

TEST_F(Drawing, InsertModePushesTheRowRight) {
    setSheetText(0, 0, "abc");
    press(ext(keyIns));
    press(ext(keyF3));
    // Each step inserts one ░ in front of the text and moves onto the pushed a: "abc", "░abc",
    // "░░abc".
    press(ext(keyRight), 2);
    runEditor();
    EXPECT_EQ(sheetText(0, 0, 5), "░░abc ");
    EXPECT_EQ(rowText(5, 0, 5), "░░abc ");
    EXPECT_EQ(rowText(4, 68, 70), "INS");
}

TEST_F(Drawing, BlankAndRepeatKeyErase) {
    setSheetText(0, 0, "Hallo");
    // Typing the blank overwrites the H and moves the cursor to column 1.
    typeKeys(" ");
    // F8 takes the character just typed as the pen and steps back onto it, so drawing starts from
    // that character at column 0.
    press(ext(keyF8));
    const std::size_t afterF8 = 2;
    // Four steps blank columns 0 to 3 and leave only the o of Hallo.
    press(ext(keyRight), 4);
    runEditor();
    EXPECT_EQ(cursorAt(afterF8), (CursorPos{5, 0}));
    EXPECT_EQ(rowText(shownAt(afterF8), 4, 2, 12), "[ ]Zeichnen");
    EXPECT_EQ(sheetText(0, 0, 5), "    o ");
    EXPECT_EQ(cursor(), (CursorPos{5, 4}));
}

TEST_F(Drawing, RepeatKeyAtColumnZeroStays) {
    press(ext(keyEnd));
    typeKeys("x");  // the 80th column: the cursor goes on to row 1, column 0
    press(ext(keyF8));
    const std::size_t afterF8 = 3;
    press(ext(keyRight));
    runEditor();
    // At column 0 there is no step back, not even to the end of the row above where the x stands.
    EXPECT_EQ(cursorAt(afterF8), (CursorPos{6, 0}));
    EXPECT_EQ(rowText(shownAt(afterF8), 4, 3, 3), "x");
    EXPECT_EQ(sheetText(0, 79, 79), "x");
    EXPECT_EQ(sheetText(1, 0, 1), "x ");
}

// A pen taken over with F8 behaves by its code alone.
struct RepeatCase {
    const char* name;
    const char* typed;
    std::vector<int> moves;
    const char* row2;  // sheet row 2, columns 0..1, afterwards
    const char* row3;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatPens : public Drawing, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatPens, JoinOrNotByCode) {
    const RepeatCase& c = GetParam();
    // A vertical bar in column 1, beside the cell where the pen is typed, for the strokes to join
    // or overwrite.
    for (int row = 1; row <= 3; ++row) setSheetText(row, 1, "│");
    press(ext(keyDown), 2);
    typeKeys(c.typed);
    // Brings the cursor back to row 2, column 0, so the first move redraws the typed character.
    press(ext(keyF8));
    for (int key : c.moves) press(ext(key));
    runEditor();
    EXPECT_EQ(sheetText(2, 0, 1), c.row2);
    EXPECT_EQ(sheetText(3, 0, 1), c.row3);
}

// With ─ the second step stands between │ above and below and ─ behind, which gives ┼. The
// vertical characters are plain pens: the four moves go once round a square of two by two cells
// and fill it unchanged.
const RepeatCase repeatCases[] = {
    {"SingleLineJoinsLikeF2", "─", {keyRight, keyRight}, "─┼", " │"},
    {"DoubleLineJoinsLikeF4", "═", {keyRight, keyRight}, "═╪", " │"},
    {"LowerHalfJoinsLikeF6", "▄", {keyDown}, "█│", " │"},
    {"SingleVerticalIsWrittenUnchanged", "│", {keyRight, keyDown, keyLeft, keyUp}, "││", "││"},
    {"DoubleVerticalIsWrittenUnchanged", "║", {keyRight, keyDown, keyLeft, keyUp}, "║║", "║║"},
};

INSTANTIATE_TEST_SUITE_P(Drawing, RepeatPens, ::testing::ValuesIn(repeatCases), caseName);

// Moves off the sheet are refused before anything is drawn.
struct EdgeCase {
    const char* name;
    int downs;     // Down presses before the pen, drawing off
    bool atEnd;    // End before the pen
    int refused;   // the key that must do nothing
    CursorPos at;  // the hardware cursor afterwards
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class Edges : public Drawing, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(Edges, RefusedMoveWritesNothing) {
    const EdgeCase& c = GetParam();
    press(ext(keyDown), c.downs);
    if (c.atEnd) press(ext(keyEnd));
    // The full block is written the same for every direction and the sheet holds none beforehand,
    // so finding a single one means a refused move was drawn.
    press(ext(keyF9));
    press(ext(c.refused));
    runEditor();
    EXPECT_EQ(cellsHolding(code("█")), 0);
    EXPECT_EQ(cursor(), c.at);
}

// After 71 presses of Down the sheet has scrolled, and its last row is on screen row 24.
const EdgeCase edgeCases[] = {
    {"RightOnColumn79", 0, true, keyRight, {5, 79}},
    {"LeftOnColumn0", 0, false, keyLeft, {5, 0}},
    {"UpOnRow0", 0, false, keyUp, {5, 0}},
    {"DownOnRow71", 71, false, keyDown, {24, 0}},
};

INSTANTIATE_TEST_SUITE_P(Drawing, Edges, ::testing::ValuesIn(edgeCases), caseName);

TEST_F(Drawing, ColumnSeventyNineIsWrittenWhenLeft) {
    press(ext(keyEnd));
    press(ext(keyF9));
    // Refused at the edge, so it neither writes nor moves.
    press(ext(keyRight));
    // Leaving to the left is what writes column 79.
    press(ext(keyLeft));
    runEditor();
    EXPECT_EQ(sheetText(0, 77, 79), "  █");
    EXPECT_EQ(cursor(), (CursorPos{5, 78}));
}

struct PenKeyCase {
    int key;
    const char* pen;
    // Differs from the pen for the line pens, which turn with the move, and for ▄, which becomes █
    // when moving down.
    const char* drawnDown;  // what one step down from row 0 writes
};

std::string keyName(const PenKeyCase& c) {
    // Relies on the function key codes being consecutive: keyF4 - keyF1 + 1 is 4.
    return "F" + std::to_string(c.key - keyF1 + 1);
}

void PrintTo(const PenKeyCase& c, std::ostream* os) { *os << keyName(c); }

class PenKeys : public Drawing, public ::testing::WithParamInterface<PenKeyCase> {};

TEST_P(PenKeys, ChoosesThePenAndSwitchesDrawingOn) {
    press(ext(GetParam().key));
    press(ext(keyDown));
    runEditor();
    EXPECT_EQ(editor.penChar, code(GetParam().pen));
    EXPECT_TRUE(editor.drawMode);
    // The pen and the word Zeichnen are set into the window's bottom border on screen row 4.
    EXPECT_EQ(rowText(4, 0, 13), std::string("╚═[") + GetParam().pen + "]Zeichnen═");
    EXPECT_EQ(sheetText(0, 0, 0), GetParam().drawnDown);
}

// F8 and F10 are absent because they bring no fixed pen: F8 takes over a typed character, F10 only
// switches.
const PenKeyCase penKeyCases[] = {
    {keyF2, "─", "│"}, {keyF3, "░", "░"}, {keyF4, "═", "║"}, {keyF5, "▒", "▒"},
    {keyF6, "▄", "█"}, {keyF7, "▓", "▓"}, {keyF9, "█", "█"},
};

// These cases have no name field, so the test name is made from the key.
INSTANTIATE_TEST_SUITE_P(Drawing, PenKeys, ::testing::ValuesIn(penKeyCases),
                         [](const auto& info) { return keyName(info.param); });

TEST_F(Drawing, SwitchTurnsDrawingOffAndOnKeepingThePen) {
    press(ext(keyF4));
    press(ext(keyF10));
    const std::size_t afterOff = 2;
    press(ext(keyRight));  // moves without drawing
    press(ext(keyF10));
    press(ext(keyRight));
    runEditor();
    // The pen stays visible in its brackets; only the word gives way to the border.
    EXPECT_EQ(rowText(shownAt(afterOff), 4, 2, 12), "[═]════════");
    EXPECT_EQ(rowText(4, 2, 12), "[═]Zeichnen");
    // Column 0 was passed with drawing off and column 1 with it on; the cursor rests on column 2.
    EXPECT_EQ(sheetText(0, 0, 2), " ═ ");
}

TEST_F(Drawing, SwitchFirstDrawsWithTheBlankPen) {
    setSheetText(0, 0, "abc");
    // No pen key came before, so the pen is still a blank and drawing erases.
    press(ext(keyF10));
    press(ext(keyRight), 2);
    runEditor();
    EXPECT_EQ(rowText(4, 2, 12), "[ ]Zeichnen");
    EXPECT_EQ(sheetText(0, 0, 2), "  c");
}

TEST_F(Drawing, EachEditorEntryStartsWithDrawingOff) {
    press(ext(keyF2));
    // This run ends with drawing on and the single line as its pen; the next one must inherit
    // neither.
    runEditor();
    press(ext(keyRight));
    runEditor();
    EXPECT_FALSE(editor.drawMode);
    EXPECT_EQ(rowText(4, 2, 12), "[ ]════════");
    EXPECT_EQ(sheetText(0, 0, 0), " ");
}

}  // namespace
}  // namespace kritzl::test
