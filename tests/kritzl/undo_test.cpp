// Undo and redo in the editor: every kind of step undone and redone, the
// grouping of typing and drawing, the cursor and window brought back, redo
// given up after a new change, the size limit, and the keys inert elsewhere.
#include "undo.h"

#include <functional>
#include <string>
#include <vector>

#include "block.h"
#include "file_test_support.h"
#include "filemenu.h"
#include "help.h"
#include "named_cases.h"
#include "prompts.h"
#include "scripted_display.h"
#include "test_keys.h"
#include "sheetscreen.h"
#include "sheetwindow.h"
#include "tabs.h"

namespace kritzl::test {
namespace {

// What a step may change, and what it must give back.
struct EditorState {
    // All sheet rows, also those outside the window, so that a change out of sight is noticed as
    // well.
    std::vector<std::string> rows;
    int lastRow;
    // The place on the sheet, row and column, not the one on the screen; the window row goes with
    // it in screenRow.
    CursorPos cursor;
    int screenRow;
    Grid screen;
};

// Copies everything by value, so a state stays as it was when the program is reset for the next
// run.
EditorState editorState() {
    EditorState state{{}, worksheet.lastRow, {editor.cursorRow, editor.cursorCol}, sheetWindow.screenRow, screenGrid()};
    for (int row = 0; row < sheetRows; ++row) state.rows.push_back(sheetText(row));
    return state;
}

void expectSame(const EditorState& actual, const EditorState& expected, const char* what) {
    EXPECT_EQ(actual.rows, expected.rows) << what;
    EXPECT_EQ(actual.lastRow, expected.lastRow) << what;
    EXPECT_EQ(actual.cursor, expected.cursor) << what;
    EXPECT_EQ(actual.screenRow, expected.screenRow) << what;
    EXPECT_TRUE(sameScreen(actual.screen, expected.screen)) << what;
}

// Text on the sheet and on the screen, as after loading it.
void showText(std::initializer_list<const char*> rows) {
    int row = 0;
    for (const char* text : rows) setSheetText(row++, 0, text);
    // After the loop row is the number of texts, one past the last row filled: three texts give a
    // last row of 2.
    worksheet.lastRow = std::int16_t(row - 1);
    redrawWindow(0);
}

// A case is one step cut into key lists, so that the test can run the editor with and without the
// step and compare.
struct StepCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*setUp)();
    Keys toPlace;  // keys before the step: to its place, a pen chosen
    Keys step;     // the keys that make the one step
    Keys back;     // keys that come back to the editor after it
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Each step must change at least one cell and must be undone by a single Alt+Z. In the pen case
// the # is typed on the way to the place, so undoing the drawing has to leave it standing. In the
// block screen Alt+Z is not bound, and its case therefore needs an ESC in back before the undo.
const StepCase stepCases[] = {
    {"TypedCharacters", [] { showText({"Hallo"}); }, {down, right, right}, {'a', 'b', 'c'}, {}},
    {"TypedInInsertMode", [] { showText({"Hallo"}); }, {ext(keyIns), right}, {'x', 'y'}, {}},
    {"Backspaces", [] { showText({"Hallo Welt"}); }, {right, right, right}, {backspace, backspace}, {}},
    {"Del", [] { showText({"Hallo"}); }, {right}, {ext(keyDel), ext(keyDel)}, {}},
    {"CtrlHome", [] { showText({"r0", "r1", "r2"}); }, {down}, {ext(keyCtrlHome)}, {}},
    {"CtrlEnd", [] { showText({"r0", "r1", "r2"}); }, {down}, {ext(keyCtrlEnd)}, {}},
    {"CtrlEndOnTheLastRowMovesUp", [] { showText({"r0", "r1", "r2"}); }, {down, down, right}, {ext(keyCtrlEnd)}, {}},
    {"DrawingMoves", [] { showText({}); }, {down, right, ext(keyF4)}, {right, right, down, down, left}, {}},
    {"PenF8AfterATypedCharacter", [] { showText({}); }, {'#', right, ext(keyF8)}, {right, right}, {}},
    {"AltF8InTheEditor", [] { showText({"ab", "cd"}); },
     {ext(keyAltF10), enter, down, right, enter, esc, down, down}, {ext(keyAltF8)}, {}},
    {"AltF8InTheBlockScreen", [] { showText({"ab", "cd"}); },
     {ext(keyAltF10), enter, down, right, enter, down, right, right}, {ext(keyAltF8)}, {esc}},
};

class Steps : public KritzlTest, public ::testing::WithParamInterface<StepCase> {
protected:
    // The editor from its start on the keys, and ESC.
    EditorState after(const Keys& first, const Keys& second = {}, const Keys& third = {}) {
        // Every run begins from a fresh program, and so the same keys lead to states that can be
        // compared.
        resetProgram();
        GetParam().setUp();
        queue(first);
        queue(second);
        queue(third);
        runEditor();
        return editorState();
    }
};

// Four runs from the start: without the step, with it, with it undone, and with it undone and
// redone. Undo must give the first state and redo the second, in cells, last row, cursor, window
// row and the whole screen.
TEST_P(Steps, UndoGivesBackWhatWasBeforeAndRedoWhatCameAfter) {
    const StepCase& c = GetParam();
    // The keys in back are pressed here too; otherwise a difference they make would look like a
    // fault of the undo.
    const EditorState before = after(c.toPlace, c.back);
    const EditorState changed = after(c.toPlace, c.step, c.back);
    // With a step that changes nothing, the comparisons below would prove nothing.
    ASSERT_NE(changed.rows, before.rows) << "the step changes no cell";

    Keys undoKeys = c.back;
    undoKeys.push_back(altZ);
    expectSame(after(c.toPlace, c.step, undoKeys), before, "undone");
    undoKeys.push_back(altY);
    expectSame(after(c.toPlace, c.step, undoKeys), changed, "redone");
}

INSTANTIATE_TEST_SUITE_P(Kinds, Steps, ::testing::ValuesIn(stepCases), caseName);

class Undo : public KritzlTest {
protected:
    FileWorkspace dir;
};

TEST_F(Undo, MergeWithAltF2IsAStep) {
    writeFile("liste.txt", "Ute$Berlin\n");
    showText({"Kunden:", "", "", "$"});
    keys({down, right, ext(keyAltF2)});
    typeName("liste.txt");
    runEditor({});
    EXPECT_EQ(sheetText(3, 0, 15), "Ute      Berlin ");
    // Leaving the editor with ESC does not end the history, so a later run can undo what an
    // earlier one did.
    runEditor({altZ});
    EXPECT_EQ(sheetText(3, 0, 15), "$               ");
    EXPECT_EQ(rowText(8, 0, 15), "$               ");
    EXPECT_EQ(cursor(), (CursorPos{6, 1})) << "where the merge was asked for";
    runEditor({altY});
    EXPECT_EQ(rowText(8, 0, 15), "Ute      Berlin ");
}

TEST_F(Undo, MergeFromTheTabScreenIsAStepWithItsCursor) {
    writeFile("liste.txt", "Ute$Berlin\n");
    showText({"Kunden:", "", "", "$"});
    keys({ext(keyCtrlF10), down, down, right, ext(keyAltF2)});
    typeName("liste.txt");
    // These keys already go to the editor and carry the cursor away from sheet row 2, column 1.
    // The undo has to bring it back there, which is screen row 7.
    keys({ext(keyHome), ext(keyPgDn), up});  // the merge left the tab screen
    runEditor({altZ});
    EXPECT_EQ(sheetText(3, 0, 15), "$               ");
    EXPECT_EQ(cursor(), (CursorPos{7, 1}));
    EXPECT_EQ(rowText(8, 0, 0), "$");
}

// Four steps come out: ab, then cd after the Enter, then e over the d after the cursor key, then f
// over the c after Home. Undone one at a time, row 1 reads fe, ce, cd and blank, and only then
// does the ab go.
TEST_F(Undo, TypingOnAnotherRowOrAfterAMoveIsANewStep) {
    runEditor({'a', 'b', enter, 'c', 'd', left, 'e', ext(keyHome), 'f'});
    EXPECT_EQ(sheetText(1, 0, 3), "fe  ");
    runEditor({altZ});
    EXPECT_EQ(sheetText(1, 0, 3), "ce  ");
    runEditor({altZ});
    EXPECT_EQ(sheetText(1, 0, 3), "cd  ");
    runEditor({altZ});
    EXPECT_EQ(sheetText(1, 0, 3), "    ");
    EXPECT_EQ(sheetText(0, 0, 2), "ab ");
    runEditor({altZ});
    EXPECT_EQ(sheetText(0, 0, 2), "   ");
}

// The X replaces the H, Del takes the a, the backspace takes the X and the Y replaces the first l,
// which leaves Ylo. End moves the cursor, so the z is a step of its own, and one more undo takes
// back all four keys before it.
TEST_F(Undo, TypingBackspaceAndDelOnOneRowAreOneStep) {
    showText({"Hallo"});
    runEditor({'X', ext(keyDel), backspace, 'Y'});
    EXPECT_EQ(sheetText(0, 0, 4), "Ylo  ");
    runEditor({ext(keyEnd), 'z', altZ});
    EXPECT_EQ(sheetText(0, 0, 4), "Ylo  ");
    EXPECT_EQ(sheetText(0, 79, 79), " ");
    runEditor({altZ});
    EXPECT_EQ(sheetText(0, 0, 4), "Hallo");
}

// The a fills the last column and the cursor wraps to the next row, so the b belongs to another
// row and thus to another step.
TEST_F(Undo, TypingThatWrapsToTheNextRowMakesTwoSteps) {
    runEditor({ext(keyEnd), 'a', 'b'});
    EXPECT_EQ(sheetText(0, 79, 79), "a");
    EXPECT_EQ(sheetText(1, 0, 0), "b");
    runEditor({altZ});
    EXPECT_EQ(sheetText(0, 79, 79), "a");
    EXPECT_EQ(sheetText(1, 0, 0), " ");
}

// The first F10 lifts the pen, so the move over column 2 leaves it blank, and the second sets it
// down again. This break splits the drawing in two: the vertical line goes with the first undo,
// the horizontal one with the second.
TEST_F(Undo, DrawingMovesGroupUntilAnotherKey) {
    runEditor({ext(keyF4), right, right, ext(keyF10), right, ext(keyF10), down, down});
    EXPECT_EQ(sheetText(0, 0, 3), "══ ║");
    EXPECT_EQ(sheetText(1, 3, 3), "║");
    runEditor({altZ});
    EXPECT_EQ(sheetText(0, 0, 3), "══  ");
    EXPECT_EQ(sheetText(1, 3, 3), " ");
    runEditor({altZ});
    EXPECT_EQ(sheetText(0, 0, 3), "    ");
}

TEST_F(Undo, TheCursorComesBackIntoViewWithTheWindow) {
    fillRows(40);
    redrawWindow(0);
    repeatKey(down, 30);
    runEditor({'X', ext(keyPgUp), ext(keyPgUp)});
    EXPECT_EQ(rowText(5, 0, 1), "r0");
    runEditor({altZ});  // the entry put the cursor at the top; the step was on row 30
    EXPECT_EQ(editor.cursorRow, 30);
    EXPECT_EQ(editor.cursorCol, 0);
    EXPECT_EQ(sheetWindow.screenRow, 24) << "the window as it was when the cursor stood there";
    EXPECT_EQ(cursor(), (CursorPos{24, 0}));
    // The window shows 20 rows, so with row 30 on its last line it starts at sheet row 11: screen
    // row 5 plus 6.
    for (int row = 5; row <= 24; ++row) EXPECT_EQ(rowText(row), sheetText(row + 6)) << row;
}

// Row 2 is still in view when the undo comes, so only the cursor moves and row 0 stays at the top.
TEST_F(Undo, WithinTheWindowTheWindowStays) {
    showText({"r0", "r1", "r2", "r3"});
    runEditor({down, down, 'X', up, up, altZ});
    EXPECT_EQ(cursor(), (CursorPos{7, 0}));
    EXPECT_EQ(rowText(5, 0, 1), "r0");
    EXPECT_EQ(rowText(7, 0, 1), "r2");
}

TEST_F(Undo, LastRowGoesBackWithTheCells) {
    repeatKey(down, 10);
    runEditor({'a', ext(keyCtrlHome)});
    EXPECT_EQ(worksheet.lastRow, 11);
    runEditor({altZ});
    EXPECT_EQ(worksheet.lastRow, 10) << "as it was before the row was inserted";
    runEditor({altZ});
    EXPECT_EQ(worksheet.lastRow, 10) << "a cursor move that raised it was no step";
    EXPECT_EQ(sheetText(10, 0, 0), " ");
}

// The c is typed after the undo, so ab can no longer come back. The last Alt+Y finds nothing left
// to redo and must leave the c alone.
TEST_F(Undo, ANewChangeDropsWhatCouldBeRedone) {
    runEditor({'a', 'b', altZ, 'c', altY});
    EXPECT_EQ(sheetText(0, 0, 2), "c  ");
    runEditor({altZ, altY, altY});
    EXPECT_EQ(sheetText(0, 0, 2), "c  ");
}

TEST_F(Undo, CursorMovesAfterAnUndoKeepTheRedo) {
    runEditor({'a', 'b', altZ, down, down, right, ext(keyPgDn), altY});
    EXPECT_EQ(sheetText(0, 0, 2), "ab ");
    EXPECT_EQ(editor.cursorRow, 0);
    EXPECT_EQ(editor.cursorCol, 2);
    EXPECT_EQ(cursor(), (CursorPos{5, 2})) << "the window back at the top";
}

TEST_F(Undo, NothingToUndoOrRedoChangesNothing) {
    showText({"Hallo"});
    runEditor({altZ, altY, right});
    // Screen 0 is the one before any key; screens 1 and 2 follow Alt+Z and Alt+Y.
    EXPECT_TRUE(sameScreen(shownAt(1), shownAt(0)));
    EXPECT_TRUE(sameScreen(shownAt(2), shownAt(0)));
    EXPECT_EQ(sheetText(0, 0, 4), "Hallo");
    EXPECT_EQ(cursor(), (CursorPos{5, 1}));
}

// Steps belong to the sheet they were made on. Kept over a load or a new worksheet, they would
// write old cells into the new text, so neither undo nor redo may find one here.
TEST_F(Undo, LoadAndNewWorksheetStartAnEmptyHistory) {
    writeFile("bild.txt", "Bild\r\n");
    runEditor({'x'});
    keys({ext(keyF2), 'N', enter});  // not saved first; the only file picked
    fileMenu();
    EXPECT_EQ(sheetText(0, 0, 3), "Bild");
    runEditor({altZ});
    EXPECT_EQ(sheetText(0, 0, 3), "Bild");
    runEditor({'y'});
    keys({enter, 'N'});
    fileMenu();
    runEditor({altZ, altY});
    EXPECT_EQ(sheetText(0, 0, 1), "  ");
}

TEST_F(Undo, SavingKeepsTheHistory) {
    runEditor({'x'});
    keys({ext(keyF10)});
    typeName("bild.txt");
    keys({esc});
    fileMenu();
    EXPECT_EQ(readFile("bild.txt"), "x\r\n");
    runEditor({altZ});
    EXPECT_EQ(sheetText(0, 0, 0), " ");
}

// Steps as large as they come: every row changed.
void changeEveryRow(int value) {
    // The change has to be bracketed: beginChange before the first cell is written and endChange
    // after the last. The cells in between are written directly, without any key.
    beginChange(sheetWindow.screenRow);
    for (int row = 0; row < sheetRows; ++row)
        for (int col = 0; col < sheetCols; ++col) worksheet.sheet[row][col] = std::uint8_t(value);
    endChange(ChangeKind::other, sheetWindow.screenRow);
}

// Undo and redo move no cursor themselves: they give back where it stood
// before and after the step, on the window row it was shown on then.
TEST_F(Undo, GivesBackTheCursorPlacesOfTheStep) {
    editor.cursorRow = 3;
    editor.cursorCol = 4;
    beginChange(9);
    worksheet.sheet[3][4] = 'x';
    editor.cursorRow = 5;
    editor.cursorCol = 6;
    endChange(ChangeKind::other, 12);
    // The place returned is the one from before the step, with the window row given to
    // beginChange. The cursor in the editor still stands on row 5, so moving it is left to the
    // caller.
    EXPECT_EQ(undo(), (CursorPlace{3, 4, 9}));
    EXPECT_EQ(editor.cursorRow, 5);
    EXPECT_EQ(worksheet.sheet[3][4], ' ');
    EXPECT_EQ(undo(), std::nullopt);
    EXPECT_EQ(redo(), (CursorPlace{5, 6, 12}));
    EXPECT_EQ(worksheet.sheet[3][4], 'x');
    EXPECT_EQ(redo(), std::nullopt);
}

TEST_F(Undo, KeepsAtLeastFiveHundredStepsInEightMegabytesOldestFirst) {
    const int made = 800;
    for (int i = 1; i <= made; ++i) {
        // The values run from 33 to 232 and differ from one step to the next, also where the count
        // wraps, so each step changes every cell.
        changeEveryRow(i % 200 + 33);
        ASSERT_LE(historyBytes(), historyBudget);
    }
    int undone = 0;
    // Undoes until the first cell stops changing. That can mean only an empty history, because
    // neighbouring steps never have the same value.
    for (std::uint8_t shown = worksheet.sheet[0][0];; shown = worksheet.sheet[0][0]) {
        undo();
        if (worksheet.sheet[0][0] == shown) break;
        ++undone;
    }
    EXPECT_GE(undone, 500);
    ASSERT_LT(undone, made) << "nothing was dropped";
    // What remains is the value of the newest dropped step. With 600 undone that would be step
    // 200, which gives 200 % 200 + 33 = 33.
    EXPECT_EQ(worksheet.sheet[71][79], (made - undone) % 200 + 33) << "the oldest steps went first";
    for (int i = 0; i < undone; ++i) redo();
    EXPECT_EQ(worksheet.sheet[0][0], made % 200 + 33);
    EXPECT_LE(historyBytes(), historyBudget);
}

// Alt+Z and Alt+Y are unbound keys outside the editor.
struct OtherScreen {
    const char* name;
    Keys keys;  // Alt+Z and Alt+Y first, then what leaves the screen
    std::function<void()> run;
};

void PrintTo(const OtherScreen& c, std::ostream* os) { *os << c.name; }

// The N after ESC in the file menu declines to save the x typed before. The name field opens only
// once a character is typed, hence the a in front.
const OtherScreen otherScreens[] = {
    {"BlockScreen", {altZ, altY, esc}, blockScreen},
    {"TabScreen", {altZ, altY, esc}, tabScreen},
    {"FileMenu", {altZ, altY, esc, 'N'}, fileMenu},
    {"EditorHelp", {altZ, altY, esc}, showEditorHelp},
    {"FileList", {altZ, altY, enter}, [] { char name[fileNameSize]; promptFileName(0, name); }},
    {"NameField", {'a', altZ, altY, enter}, [] { char name[fileNameSize]; promptFileName(0, name); }},
};

class Elsewhere : public Undo, public ::testing::WithParamInterface<OtherScreen> {};

TEST_P(Elsewhere, AltZAndAltYDoNothing) {
    // Gives the file list an entry to show, and the x typed next gives the history a step that a
    // working Alt+Z would take back.
    writeFile("bild.txt", "");
    runEditor({'x'});
    // Forgets the editor's screens, so that index 0 is the first one of the screen under test.
    script().shown.clear();
    queue(GetParam().keys);
    GetParam().run();
    EXPECT_EQ(keysLeft(), 0u);
    // With the a in front the comparison starts one screen later, after the name field has
    // appeared.
    const std::size_t first = GetParam().keys.front().input == Input{plain('a')} ? 1 : 0;
    EXPECT_TRUE(sameScreen(shownAt(first + 1), shownAt(first))) << "after Alt+Z";
    EXPECT_TRUE(sameScreen(shownAt(first + 2), shownAt(first))) << "after Alt+Y";
    // This check alone would miss an undo that the Alt+Y redid at once; the screens compared above
    // are there for that.
    EXPECT_EQ(sheetText(0, 0, 0), "x");
}

INSTANTIATE_TEST_SUITE_P(Screens, Elsewhere, ::testing::ValuesIn(otherScreens), caseName);

}  // namespace
}  // namespace kritzl::test
