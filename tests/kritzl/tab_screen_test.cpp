// The tab screen: its menu and tab line, setting stops with Enter, Tab and
// Shift+Tab choosing the stop to set, tab files saved and loaded, the merge
// started from it, and the help.
#include "tabs.h"

#include "cp437.h"
#include "file_test_support.h"
#include "named_cases.h"
#include "safesave.h"
#include "scripted_display.h"
#include "sheetscreen.h"
#include "sheetwindow.h"
#include "tab_test_support.h"
#include "tabfile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kritzl {
namespace {

using namespace kritzl::test;

// Drives the tab screen by keys: a test queues them, calls tabScreen(), which reads until
// something ends it, and then checks the stop table, the sheet, the files and the recorded
// screens. The screen with index n is the one shown after n keys were read, so index 0 is the
// entry. The final ESC in a queue matters, since it is what lets tabScreen() return. Sheet row 0
// lies on screen row 5, below the menu and the tab line.
class TabScreen : public KritzlTest {
protected:
    FileWorkspace dir;
};

TEST_F(TabScreen, MenuAndTabLine) {
    keys({27});
    tabScreen();
    const Grid& entry = shownAt(0);
    EXPECT_EQ(rowText(entry, 1, 1, 78),
              " Tab-Positionen ändern   CR    Tab-Positionen einlesen  F2           Hilfe F1 ");
    EXPECT_EQ(rowText(entry, 2, 1, 78),
              " Tab-Positionen sichern  F10   Mischfunktion         AltF2         zurück ESC ");
    EXPECT_EQ(rowText(entry, 3, 1, 78), startLine);
    for (int col = 1; col <= 78; ++col) {
        EXPECT_EQ(entry[1][col].attr, attrInverse);
        EXPECT_EQ(entry[2][col].attr, attrInverse);
        EXPECT_EQ(entry[3][col].attr, attrNormal);
    }
    EXPECT_EQ(cursorAt(0), (CursorPos{5, 0}));
}

// Thirty moves and Enter give 30 as the only stop. Twenty moves back and Enter put 10 into entry
// 1, and the sort makes that 10, 30. Forty moves on, Enter fills entry 2 with 50.
TEST_F(TabScreen, FirstEnterStartsANewSetAndALowerValueSortsIt) {
    repeatKey(ext(keyRight), 30);
    keys({13});
    repeatKey(ext(keyLeft), 20);
    keys({13});
    // The queue length is taken here as an index for shownAt: 30 + 1 + 20 + 1 = 52 keys, so screen
    // 52 is the one right after the second Enter.
    const std::size_t afterSecondEnter = script().queued.size();
    repeatKey(ext(keyRight), 40);
    keys({13, 27});
    tabScreen();
    EXPECT_EQ(rowText(shownAt(31), 3, 1, 78), lineOf(startingWith({30})));
    EXPECT_EQ(rowText(shownAt(afterSecondEnter), 3, 1, 78), lineOf(startingWith({10, 30})));
    // The next index went on to 2 although the 10 moved to entry 0.
    EXPECT_EQ(currentStops(), startingWith({10, 30, 50}));
    EXPECT_EQ(rowText(lastShown(), 3, 1, 78), lineOf(startingWith({10, 30, 50})));
}

// Twenty Enters at columns 0 to 19 fill the whole table. The cursor then stands at column 20, and
// one more Enter wraps to entry 0, which throws the full set away.
TEST_F(TabScreen, TwentyFirstEnterStartsAgain) {
    for (int i = 0; i < 20; ++i) keys({13, ext(keyRight)});
    keys({13, 27});
    tabScreen();
    EXPECT_EQ(currentStops(), startingWith({20}));
    // The twentieth Enter is key 19 * 2 + 1 = 39, so this screen shows the full table before the
    // wrap.
    EXPECT_EQ(rowText(shownAt(39), 3, 1, 78),
              lineOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

// Tab and Shift+Tab move the cursor to a stop and also make it the entry that the next Enter sets;
// the others keep their values. Tab goes to stop 1 at column 9, two moves left give 7. In the
// second case stop 2 goes from 19 down twelve columns to 7 and is sorted before the 9. Choosing
// entry 0 is the exception, because setting it starts a new set.
TEST_F(TabScreen, TabChoosesTheStopThatEnterMoves) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        Stops stops;
    };
    const Case cases[] = {
        {"moved left", {9, ext(keyLeft), ext(keyLeft), 13}, {0, 7, 19, 29, 39, 49, 59, 69, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79}},
        {"moved below its predecessor, then sorted",
         {9, 9, ext(keyLeft), ext(keyLeft), ext(keyLeft), ext(keyLeft), ext(keyLeft), ext(keyLeft),
          ext(keyLeft), ext(keyLeft), ext(keyLeft), ext(keyLeft), ext(keyLeft), ext(keyLeft), 13},
         {0, 7, 9, 29, 39, 49, 59, 69, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79, 79}},
        {"entry 0 starts a new set", {ext(keyRight), ext(keyShiftTab), ext(keyRight), 13}, startingWith({1})},
    };
    for (const Case& c : cases) {
        // Every case counts from the start table, so the stops left by the case before must go
        // first.
        test::resetProgram();
        script().queued.assign(c.keys.begin(), c.keys.end());
        keys({27});
        tabScreen();
        EXPECT_EQ(currentStops(), c.stops) << c.name;
        EXPECT_EQ(rowText(lastShown(), 3, 1, 78), lineOf(c.stops)) << c.name;
    }
}

// The table is changed between saving and loading, so that the start values at the end can come
// only from the file. The file holds the bare tab line without a line end.
TEST_F(TabScreen, SaveWritesTheTabLineAndLoadGivesItBack) {
    keys({ext(keyF10)});
    typeName("start.tab");
    keys({ext(keyRight), 13, ext(keyF2)});  // a new set: 1 and 79s
    typeName("start.tab");
    keys({27});
    tabScreen();
    EXPECT_EQ(readFile("start.tab"), startLine);
    EXPECT_EQ(currentStops(), startingWith({0, 9, 19, 29, 39, 49, 59, 69}));
    EXPECT_EQ(rowText(lastShown(), 3, 1, 78), startLine);
    // Proves that the set really was 1 and 79s for a while; without it a load that did nothing
    // after an Enter that did nothing would pass too.
    EXPECT_TRUE(wasShown(3, 1, lineOf(startingWith({1}))));
    for (int row = 7; row <= 13; ++row) EXPECT_EQ(rowText(row, 48, 79), std::string(32, ' ')) << "window closed";
}

// The 95 lies beyond column 79 and becomes an unused stop, and the line end stops the reading.
// Saving at once shows that the file is written from the corrected table, not from the text that
// was read.
TEST_F(TabScreen, LoadedFileNotOfTheTabFormShowsTheTableItGave) {
    writeFile("wild.tab", "05  95\r\n");
    keys({ext(keyF2)});
    typeName("wild.tab");
    keys({ext(keyF10)});
    typeName("clean.tab");
    keys({27});
    tabScreen();
    EXPECT_EQ(currentStops(), startingWith({5}));
    EXPECT_EQ(rowText(lastShown(), 3, 1, 78), lineOf(startingWith({5})));
    EXPECT_EQ(readFile("clean.tab"), lineOf(startingWith({5})));
}

// Enter at 5 and 6 leaves the next index at 2. Had the empty file not reset it, the Enter at
// column 7 would give 5, 6, 7 instead of a new set with 7 alone.
TEST_F(TabScreen, EmptyTabFileLeavesTheTableAndResetsTheNextIndex) {
    writeFile("empty.tab", "");
    repeatKey(ext(keyRight), 5);
    keys({13, ext(keyRight), 13, ext(keyF2)});  // 5, 6
    typeName("empty.tab");
    keys({ext(keyRight), 13, 27});  // the next index is 0 again: a new set
    tabScreen();
    EXPECT_EQ(currentStops(), startingWith({7}));
}

TEST_F(TabScreen, RefusedOverwriteKeepsTheFile) {
    writeFile("alt.tab", "alt");
    keys({ext(keyF10)});
    typeName("alt.tab");
    // The n declines the overwrite, the x is the key that the message waits for, and ESC leaves
    // the screen.
    keys({'n', 'x', 27});
    tabScreen();
    EXPECT_EQ(readFile("alt.tab"), "alt");
    EXPECT_TRUE(wasShown(8, 49, "  * Datei NICHT gesichert *"));
}

TEST_F(TabScreen, FailedWriteKeepsTheOldFile) {
    writeFile("alt.tab", "alt");
    // The overwrite is agreed to with j below, so the write is really tried and fails. The old
    // contents must survive that, and the directory must hold nothing else afterwards.
    fileOps.write = diskFullWrite;
    keys({ext(keyF10)});
    typeName("alt.tab");
    keys({'j', 'x', 27});
    tabScreen();
    EXPECT_EQ(readFile("alt.tab"), "alt");
    EXPECT_TRUE(wasShown(8, 49, "  * Datenträger voll *"));
    EXPECT_EQ(directoryOrder(), std::vector<std::string>{"alt.tab"}) << "no temporary file left";
}

// The $ in the text jumps to the next tab stop: with the start table the b lands in column 9. The
// $ on sheet row 2 is the form line that the text replaces.
TEST_F(TabScreen, MergeEndsTheScreenWhenItsFileOpened) {
    writeFile("text.txt", "a$b\r\n");
    setSheetText(2, 0, "$");
    worksheet.lastRow = 2;
    keys({ext(keyAltF2)});
    typeName("text.txt");
    keys({13});  // never read: the screen has ended
    tabScreen();
    EXPECT_EQ(sheetText(2, 0, 9), "a        b");
    EXPECT_EQ(keysLeft(), 1u);
}

struct FileFailure {
    const char* name;
    // The bare scan code; the test wraps it in ext() when it queues it.
    int key;
    const char* fileName;  // typed; empty: Enter on the empty list picks no name
    const char* message;
    bool directory = false;  // a directory of that name exists
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const FileFailure& c, std::ostream* os) { *os << c.name; }

class TabScreenFileFailure : public TabScreen, public ::testing::WithParamInterface<FileFailure> {};

// One course of events fits loading, saving and merging: key, name, message, one key to dismiss
// it, and a screen that still takes input. The stop set afterwards proves the last part, and as it
// starts a new set, the failure left the next index at 0.
TEST_P(TabScreenFileFailure, IsReportedAndTheScreenGoesOn) {
    const FileFailure& c = GetParam();
    if (c.directory) std::filesystem::create_directory(c.fileName);
    // Taken after the directory was made, so that the comparison at the end finds only what the
    // screen itself added.
    const std::vector<std::string> before = directoryOrder();
    // Gives the merge cases a form line they could fill, so the unchanged $ means something.
    setSheetText(2, 0, "$");
    worksheet.lastRow = 2;
    keys({ext(c.key)});
    typeName(c.fileName);
    keys({'x', ext(keyRight), 13, 27});  // one key for the message, then a stop at 1
    tabScreen();
    EXPECT_TRUE(wasShown(8, 49, c.message));
    EXPECT_EQ(currentStops(), startingWith({1}));
    EXPECT_EQ(keysLeft(), 0u);
    EXPECT_EQ(sheetText(2, 0, 0), "$");
    for (int row = 7; row <= 13; ++row) EXPECT_EQ(rowText(row, 48, 79), std::string(32, ' ')) << "window closed";
    EXPECT_EQ(directoryOrder(), before) << "no file was made";
}

// The save fails because its directory nix does not exist. A directory in place of a file is
// reported like a missing file.
const FileFailure fileFailures[] = {
    {"LoadOfAMissingFile", keyF2, "fehlt.tab", "*** Datei nicht vorhanden ***"},
    {"LoadPickedFromAnEmptyList", keyF2, "", "*** Datei nicht vorhanden ***"},
    {"SaveThatCannotCreateTheFile", keyF10, "nix/a.tab", "  * Öffnen fehlgeschlagen *"},
    {"MergeOfAMissingFile", keyAltF2, "fehlt.txt", "*** Datei nicht vorhanden ***"},
    {"MergePickedFromAnEmptyList", keyAltF2, "", "*** Datei nicht vorhanden ***"},
    {"LoadOfADirectory", keyF2, "ordner", "*** Datei nicht vorhanden ***", true},
    {"MergeOfADirectory", keyAltF2, "ordner", "*** Datei nicht vorhanden ***", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, TabScreenFileFailure, ::testing::ValuesIn(fileFailures), caseName);

TEST_F(TabScreen, HelpIsLaidOverAndTheWindowIsRedrawn) {
    setSheetText(4, 0, "Formular");
    // setSheetText changes only the sheet; the text has to be on the screen before the help covers
    // it.
    redrawWindow(0);
    keys({ext(keyF1), 27, 27});
    tabScreen();
    // Code 201 is the upper left corner of a double frame in code page 437, so the help window was
    // open after F1.
    EXPECT_EQ(shownAt(1)[7][0].ch, 201);
    EXPECT_EQ(rowText(9, 0, 7), "Formular");
    EXPECT_EQ(rowText(lastShown(), 3, 1, 78), startLine);
    EXPECT_EQ(currentAttr(), attrNormal);
}

class TabsFromTheEditor : public KritzlTest {
protected:
    TempDir dir{TempDir::enter};
};

// Twelve moves and Enter make 12 the first stop. Back in the editor, Home and Tab lead there and
// the x lands in column 12. The menu rows must be the editor's again.
TEST_F(TabsFromTheEditor, CtrlF10RunsTheTabScreenAndRestoresTheEditor) {
    keys({ext(keyCtrlF10)});
    repeatKey(ext(keyRight), 12);
    keys({13, 27, ext(keyHome), 9, 'x', 27});  // Tab goes to the new stop
    setSheetText(0, 40, "nur im Blatt");  // not on the screen until the window is redrawn
    editorLoop();
    EXPECT_EQ(currentStops(), startingWith({12}));
    EXPECT_EQ(rowText(1, 1, 10), "An/Aus F10");
    EXPECT_EQ(rowText(3, 1, 22), "Block-Markieren AltF10");
    // Twelve blanks, the x, 27 blanks up to column 39, twelve letters from column 40 and 28 blanks
    // make up the 80 columns.
    EXPECT_EQ(rowText(5, 0, 79), std::string(12, ' ') + "x" + std::string(27, ' ') + "nur im Blatt" + std::string(28, ' '));
}

TEST_F(TabsFromTheEditor, AltF2MergesIntoTheFormAndRedrawsTheWindow) {
    writeFile("liste.txt", "Ute$Berlin\n");
    setSheetText(3, 0, "                    $");
    worksheet.lastRow = 3;
    keys({ext(keyAltF2)});
    typeName("liste.txt");
    keys({27});
    editorLoop();
    // Berlin starts at stop 9 and ends in column 14. The $ that stood in column 20 is gone, so the
    // text replaces the form line further than its own length.
    EXPECT_EQ(sheetText(3, 0, 20), "Ute      Berlin      ");
    EXPECT_EQ(rowText(8, 0, 20), "Ute      Berlin      ");
    EXPECT_EQ(std::string(editor.fileName), "liste.txt");
    EXPECT_EQ(cursor(), (CursorPos{5, 0}));
}

TEST_F(TabsFromTheEditor, AltF2WithAMissingFileSaysSoAndChangesNothing) {
    setSheetText(3, 0, "$");
    worksheet.lastRow = 3;
    keys({ext(keyAltF2)});
    typeName("weg.txt");
    keys({'x', 27});
    editorLoop();
    EXPECT_TRUE(wasShown(8, 49, "*** Datei nicht vorhanden ***"));
    EXPECT_EQ(sheetText(3, 0, 0), "$");
    EXPECT_EQ(rowText(8, 0, 0), "$");
    // The message is 29 characters long, columns 49 to 77; the blanks show that its window was
    // taken away.
    EXPECT_EQ(rowText(8, 49, 77), std::string(29, ' '));
}

}  // namespace
}  // namespace kritzl
