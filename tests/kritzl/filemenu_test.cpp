// The file menu: its screen, every key, the unsaved-worksheet question, and
// save, append and load against real files in a directory of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cp437.h"
#include "filemenu.h"
#include "file_test_support.h"
#include "named_cases.h"
#include "safesave.h"
#include "scripted_display.h"
#include "test_keys.h"

namespace kritzl::test {
namespace {

// The picture below as the file holds it: CR LF, no trailing blanks.
const std::string pictureBytes = "ab\r\n\r\n   \xC9\xCD\xBB\r\n";

// Plays scripted keys through fileMenu() and checks the files on disk, the worksheet with its
// savedFlag, and the screens captured along the way. A test sets up the worksheet and files,
// queues its keys and then calls fileMenu(), which returns false when Esc ends the program and
// true when a new or loaded worksheet is to be edited. Screen n is the one showing when key n is
// read, so the screen after a message shows what closing it left behind. Keys left in the queue,
// or a missing one, reveal a question too few or too many.
class FileMenu : public KritzlTest {
protected:
    // GoogleTest builds a new fixture for each test, so the file list holds just the files that
    // test made. Tests that press Enter to pick the only name depend on this.
    FileWorkspace dir;

    // Rows 0 to 2 count as used through lastRow. Row 1 stays blank and becomes the empty line in
    // the middle of pictureBytes.
    static void drawPicture() {
        setSheetText(0, 0, "ab");
        setSheetText(2, 3, "╔═╗");
        worksheet.lastRow = 2;
    }

    // firstShowing gives the number of the first captured screen with the text at that place, and
    // a negative number if there is none, so 0 is already a hit.
    static bool askedToSave() { return firstShowing(8, 49, "*** Datei nicht gesichert ***") >= 0; }
};

const char* const menuScreen[] = {
    "╔══════════════════════════════════════════════════════════════════════════════╗",
    "║Sichern auf Datei:             F10                                  Hilfe  F1 ║",
    "║Anhängen an bestehende Datei:  AltF10                                         ║",
    "║Bearbeiten einer vorh. Datei:  F2      neues Arbeitsfenster:  CR    Ende  ESC ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
};

TEST_F(FileMenu, ShowsTheMenuAndTheCreditsWithTheCursorHidden) {
    // In the editor this row would stand on screen row 9, so the check for blank rows 5 to 21
    // catches a menu that lets the sheet show through.
    setSheetText(4, 0, "old picture");
    keys({esc});
    fileMenu();
    const Grid& menu = shownAt(0);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(rowText(menu, row), menuScreen[row]) << row;
    for (int row = 5; row < 22; ++row) EXPECT_EQ(rowText(menu, row), std::string(80, ' ')) << row;
    EXPECT_NE(rowText(menu, 22, 0, 40), std::string(41, ' ')) << "the author line";
    EXPECT_NE(rowText(menu, 23, 0, 20), std::string(21, ' ')) << "the build-tool line";
    EXPECT_EQ(rowText(menu, 23, 57, 79), std::string(23, ' '));
    EXPECT_EQ(rowText(menu, 24), std::string(80, ' '));
    for (int row = 0; row < screenRows; ++row)
        for (int col = 0; col < screenCols; ++col) ASSERT_EQ(menu[row][col].attr, attrNormal) << row << "," << col;
    // The last screen row is 24, so a cursor on row 25 is off the screen and cannot be seen.
    EXPECT_EQ(cursorAt(0), (CursorPos{25, 0}));
}

TEST_F(FileMenu, EscWithNothingToSaveEndsAtOnceOnABlankScreen) {
    struct Case {
        int lastRow;
        bool savedFlag;
        const char* firstRow;
    };
    // Three states have nothing to lose: no used row, one used row that is blank, and written rows
    // that are already saved. Only the single Esc is queued, as a question would need an answer.
    for (Case c : {Case{-1, false, ""}, Case{0, false, ""}, Case{5, true, "saved text"}}) {
        resetProgram();
        setSheetText(0, 0, c.firstRow);
        worksheet.lastRow = static_cast<std::int16_t>(c.lastRow);
        editor.savedFlag = c.savedFlag;
        keys({esc});
        const bool goesOn = fileMenu();
        EXPECT_FALSE(goesOn);
        EXPECT_EQ(keysLeft(), 0u);
        EXPECT_FALSE(askedToSave());
        EXPECT_EQ(rowText(0), std::string(80, ' '));
        EXPECT_EQ(cursor(), (CursorPos{0, 0}));
    }
}

// Each key that throws the worksheet away asks first; "J" keeps the menu
// and the worksheet, "N" goes on.
struct ThrowAwayKey {
    const char* name;
    int key;
};

void PrintTo(const ThrowAwayKey& c, std::ostream* os) { *os << c.name; }

class UnsavedQuestion : public FileMenu, public ::testing::WithParamInterface<ThrowAwayKey> {};

TEST_P(UnsavedQuestion, JaKeepsTheWorksheetAndTheMenu) {
    drawPicture();
    writeFile("other.txt", "other\r\n");
    // The first key raises the question and 'J' returns to the menu with the worksheet still
    // unsaved. Esc therefore asks a second time, and 'n' ends the menu with false.
    keys({GetParam().key, 'J', esc, 'n'});
    const bool goesOn = fileMenu();
    EXPECT_TRUE(askedToSave());
    EXPECT_EQ(sheetText(0, 0, 1), "ab");
    EXPECT_EQ(worksheet.lastRow, 2);
    EXPECT_EQ(keysLeft(), 0u) << "the menu read on after the answer";
    EXPECT_FALSE(goesOn);
    int asked = firstShowing(8, 49, "*** Datei nicht gesichert ***");
    // The screen after the question is the one at the next key read, when the menu must be whole
    // again.
    EXPECT_EQ(rowText(shownAt(asked + 1), 1), menuScreen[1]) << "the question's window is gone";
}

TEST_P(UnsavedQuestion, NeinGoesOn) {
    drawPicture();
    writeFile("other.txt", "other\r\n");
    // The 'x' is neither yes nor no, so the question has to stay up until 'N' comes.
    keys({GetParam().key, 'x', 'N'});
    // Only F2 goes on to a file list that needs a key of its own. For the other two keys an extra
    // Enter would stay in the queue and fail the keysLeft check.
    if (GetParam().key == f2) keys({enter});  // picks other.txt
    const bool goesOn = fileMenu();
    EXPECT_TRUE(askedToSave());
    EXPECT_EQ(keysLeft(), 0u);
    if (GetParam().key == esc) {
        EXPECT_FALSE(goesOn);
    } else {
        EXPECT_TRUE(goesOn);
        // "ot" is the start of the loaded "other"; after Enter the new worksheet is blank in the
        // same cells.
        EXPECT_EQ(sheetText(0, 0, 1), GetParam().key == f2 ? "ot" : "  ");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, UnsavedQuestion,
                         ::testing::Values(ThrowAwayKey{"Enter", enter}, ThrowAwayKey{"F2", f2},
                                           ThrowAwayKey{"Esc", esc}),
                         caseName);

// A worksheet of one line has a last used row of 0: the line alone is worth
// the question, wherever it stands in the row.
TEST_F(FileMenu, TextOnTheFirstRowAloneIsAskedAbout) {
    // The text stands in the last cell, so a test for a blank row that stopped short of column 79
    // would lose it without asking.
    setSheetText(0, 79, "x");
    worksheet.lastRow = 0;
    keys({esc, 'N'});
    const bool goesOn = fileMenu();
    EXPECT_TRUE(askedToSave());
    EXPECT_FALSE(goesOn);
}

TEST_F(FileMenu, OneTypedLineThenEscEscAsksBeforeTheProgramEnds) {
    typeKeys("Hallo");
    // The first Esc leaves the editor and the second raises the question in the menu. 'J' stays
    // there, the third Esc asks again, and 'N' ends the program.
    keys({esc, esc, 'J', esc, 'N'});
    outerLoop();
    EXPECT_TRUE(askedToSave());
    EXPECT_EQ(keysLeft(), 0u) << "the first ESC in the menu ended the program unasked";
    EXPECT_EQ(sheetText(0, 0, 4), "Hallo");
}

TEST_F(FileMenu, EnterStartsAnEmptyWorksheet) {
    drawPicture();
    // With the flag set Enter asks nothing, so one key is enough. The new worksheet starts with
    // lastRow 0, not with the -1 of an empty file.
    editor.savedFlag = true;
    keys({enter});
    const bool goesOn = fileMenu();
    EXPECT_EQ(keysLeft(), 0u);
    EXPECT_TRUE(goesOn);
    EXPECT_EQ(worksheet.lastRow, 0);
    EXPECT_EQ(sheetText(0), std::string(80, ' '));
    EXPECT_EQ(sheetText(2), std::string(80, ' '));
    EXPECT_EQ(rowText(1), std::string(80, ' '));
}

TEST_F(FileMenu, HelpOpensOverTheMenuAndEscRestoresIt) {
    // Screen 0 is the menu, screens 1 and 2 are the help before and after the ignored 'x', and
    // screen 3 is the menu again after the first Esc. Only the second Esc leaves the menu.
    keys({f1, 'x', esc, esc});
    const bool goesOn = fileMenu();
    EXPECT_EQ(rowText(shownAt(1), 4, 0, 1), "╔═");
    EXPECT_EQ(rowText(shownAt(1), 23, 78, 79), "═╝");
    EXPECT_TRUE(sameScreen(shownAt(3), shownAt(0)));
    EXPECT_EQ(cursorAt(3), (CursorPos{25, 0}));
    EXPECT_FALSE(goesOn);
}

TEST_F(FileMenu, OtherKeysAreIgnored) {
    drawPicture();
    // An extended code 27 is not ESC.
    keys({'x', ext(27), ext(keyF3), ext(keyDown), 200, 1, esc, 'n'});
    const bool goesOn = fileMenu();
    EXPECT_EQ(keysLeft(), 0u);
    // Screen i shows what the key before it left, so an ignored key must leave it equal to screen
    // 0. The 'n' at the end answers the question about the unsaved picture.
    for (std::size_t i = 1; i < 6; ++i) EXPECT_TRUE(sameScreen(shownAt(i), shownAt(0))) << i;
    EXPECT_FALSE(goesOn);
}

TEST_F(FileMenu, SaveWritesTheRowsAndLaterEscAsksNothing) {
    drawPicture();
    keys({f10});
    typeName("pic.txt");
    // No answer is queued behind Esc: the save has set savedFlag, and the menu must end without a
    // question.
    keys({esc});
    const bool goesOn = fileMenu();
    EXPECT_EQ(readFile("pic.txt"), pictureBytes);
    EXPECT_TRUE(editor.savedFlag);
    EXPECT_STREQ(editor.fileName, "pic.txt");
    EXPECT_FALSE(askedToSave());
    EXPECT_FALSE(goesOn);
    // The last captured screen is the one at the read of Esc, after the save and with the name
    // window closed.
    int afterSave = static_cast<int>(script().shown.size()) - 1;
    EXPECT_TRUE(sameScreen(shownAt(afterSave), shownAt(0))) << "the name window closed";
}

TEST_F(FileMenu, SaveOfAnEmptyWorksheetWritesAnEmptyFile) {
    // At -1 no row is used, so not even a CR LF is written. The file must still be created.
    worksheet.lastRow = -1;
    keys({f10});
    typeName("empty");
    keys({esc});
    fileMenu();
    EXPECT_TRUE(std::filesystem::exists("empty"));
    EXPECT_EQ(readFile("empty"), "");
}

TEST_F(FileMenu, SaveOverAnExistingFileReplacesItOnJa) {
    // The old text has 27 bytes and the picture 14, so a save that wrote over the start without
    // cutting the rest would leave a tail behind.
    writeFile("pic.txt", "an old and longer picture\r\n");
    drawPicture();
    keys({f10});
    typeName("pic.txt");
    keys({'j', esc});
    fileMenu();
    EXPECT_EQ(readFile("pic.txt"), pictureBytes);
    EXPECT_TRUE(editor.savedFlag);
}

TEST_F(FileMenu, RefusedOverwriteKeepsTheFileAndTheFlag) {
    writeFile("pic.txt", "old\r\n");
    drawPicture();
    keys({f10});
    typeName("pic.txt");
    // 'N' refuses the overwrite, 'x' closes the message that nothing was saved, Esc raises the
    // question because the flag is still clear, and 'n' leaves.
    keys({'N', 'x', esc, 'n'});
    fileMenu();
    EXPECT_EQ(readFile("pic.txt"), "old\r\n");
    EXPECT_FALSE(editor.savedFlag);
    EXPECT_GE(firstShowing(8, 49, "  * Datei NICHT gesichert *"), 0);
    EXPECT_TRUE(askedToSave()) << "still unsaved";
    EXPECT_EQ(keysLeft(), 0u);
}

TEST_F(FileMenu, SaveToANamePickedFromTheListAlwaysAsks) {
    writeFile("pic.txt", "old\r\n");
    drawPicture();
    // Enter takes the only listed name. Such a name belongs to an existing file, so the 'J' is
    // needed before anything is written.
    keys({f10, enter, 'J', esc});
    fileMenu();
    EXPECT_GE(firstShowing(8, 49, "  * Datei existiert bereits *"), 0);
    EXPECT_EQ(readFile("pic.txt"), pictureBytes);
}

struct SaveFailureCase {
    const char* what;
    ssize_t (*write)(int, const void*, size_t);
    const char* target;  // created as a directory when it ends in '/'
    const char* message;
};

void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.what; }

class FailedSave : public FileMenu, public ::testing::WithParamInterface<SaveFailureCase> {
protected:
    // An override replaces the base SetUp, so that one has to be called by hand, and first.
    void SetUp() override {
        FileMenu::SetUp();
        std::string target = GetParam().target;
        if (target.back() == '/') std::filesystem::create_directory(target);
        else writeFile(target, "old\r\n");
        fileOps.write = GetParam().write;
        drawPicture();
    }
    // The slash only marks a directory in the table; the name typed into the prompt is "pictures"
    // without it.
    std::string name() const {
        std::string target = GetParam().target;
        return target.back() == '/' ? target.substr(0, target.size() - 1) : target;
    }
    // The old file is untouched and the worksheet still counts as unsaved.
    void expectStillUnsaved() {
        EXPECT_FALSE(editor.savedFlag);
        EXPECT_TRUE(askedToSave());
        EXPECT_EQ(keysLeft(), 0u);
        fileOps = systemFileOps;
        // A directory has no bytes to compare, so only the file cases check that the old content
        // is still there.
        if (!std::filesystem::is_directory(name())) {
            EXPECT_EQ(readFile(name()), "old\r\n");
        }
    }
};

TEST_P(FailedSave, SaveShowsTheMessageAndStaysUnsaved) {
    keys({f10});
    typeName(name().c_str());
    // The target exists in each case, so 'J' answers the overwrite question before the failure
    // shows. 'x' then closes the message, and Esc with 'n' leaves the unsaved worksheet.
    keys({'J', 'x', esc, 'n'});
    fileMenu();
    int shownAtMessage = firstShowing(8, 49, GetParam().message);
    ASSERT_GE(shownAtMessage, 0);
    EXPECT_EQ(rowText(shownAt(shownAtMessage), 7, 48, 49), "╔═");
    EXPECT_EQ(shownAt(shownAtMessage)[8][49].attr, attrInverse);
    // The line that held the typed name must be blank under the message, across the 30 inner cells
    // from column 49 to 78.
    EXPECT_EQ(rowText(shownAt(shownAtMessage), 10, 49, 78), std::string(30, ' '));
    EXPECT_EQ(cursorAt(shownAtMessage), (CursorPos{25, 0}));
    EXPECT_TRUE(sameScreen(shownAt(shownAtMessage + 1), shownAt(0))) << "one key closes it";
    expectStillUnsaved();
}

TEST_P(FailedSave, AppendShowsTheMessageAndStaysUnsaved) {
    keys({altF10});
    typeName(name().c_str());
    // Appending to an existing file asks nothing, so the keys are those of the save test without
    // the 'J'.
    keys({'x', esc, 'n'});
    fileMenu();
    EXPECT_GE(firstShowing(8, 49, GetParam().message), 0);
    expectStillUnsaved();
}

// The messages are padded to 30 cells, the inner width of the window, so they cover the row
// completely. The directory case keeps the real write, because it already fails on opening. The
// other two differ only in errno, EIO or ENOSPC, and that decides the message. GoogleTest builds
// test names from the first field, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    ::testing::Values(SaveFailureCase{"Directory", ::write, "pictures/", "  * Öffnen fehlgeschlagen *   "},
                      SaveFailureCase{"WriteFails", failingWrite, "pic.txt", "  * Schreibfehler *           "},
                      SaveFailureCase{"DiskFull", diskFullWrite, "pic.txt", "  * Datenträger voll *        "}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FileMenu, FailedAppendToAPickedNameGetsAWindowForTheMessage) {
    writeFile("pic.txt", "old\r\n");
    fileOps.write = failingWrite;
    drawPicture();
    // The name comes from the list and not from the prompt, so there is no name window to write
    // the message into. One has to be drawn for it, with its lower edge on row 13.
    keys({altF10, enter, 'x', esc, 'n'});
    fileMenu();
    int message = firstShowing(8, 49, "  * Schreibfehler *");
    ASSERT_GE(message, 0);
    EXPECT_EQ(rowText(shownAt(message), 13, 48, 79), "╚══════════════════════════════╝");
    EXPECT_TRUE(sameScreen(shownAt(message + 1), shownAt(0)));
    EXPECT_FALSE(editor.savedFlag);
}

TEST_F(FileMenu, AppendAddsTheRowsWithoutAnyQuestion) {
    // The 0x1A at the end is kept as an ordinary byte: the new rows go behind it, and nothing
    // before them changes.
    writeFile("pic.txt", "first\r\n\x1A");
    drawPicture();
    keys({altF10});
    typeName("pic.txt");
    keys({esc});
    const bool goesOn = fileMenu();
    EXPECT_EQ(readFile("pic.txt"), "first\r\n\x1A" + pictureBytes);
    EXPECT_TRUE(editor.savedFlag);
    EXPECT_EQ(keysLeft(), 0u);
    EXPECT_FALSE(goesOn);
    // The menu's ESC is read with the cursor parked off the screen again.
    EXPECT_EQ(cursorAt(script().shown.size() - 1), (CursorPos{25, 0}));
}

TEST_F(FileMenu, AppendCreatesAMissingFileAndCountsAsSaved) {
    drawPicture();
    keys({altF10});
    typeName("new.txt");
    // The second append picks the file the first one made, so the picture stands in it twice. Esc
    // needs no answer, since an append counts as saving.
    keys({altF10, enter, esc});   // the new file is the only one listed
    const bool goesOn = fileMenu();
    EXPECT_EQ(readFile("new.txt"), pictureBytes + pictureBytes);
    EXPECT_TRUE(editor.savedFlag);
    EXPECT_FALSE(goesOn);
}

TEST_F(FileMenu, LoadReplacesTheWorksheetAndLeavesTheMenu) {
    // The last line has no CR LF and must still become row 3, and the empty second line must keep
    // its place as row 1.
    writeFile("pic.txt", "line one\r\n\r\n  third\r\nfourth");
    drawPicture();
    editor.savedFlag = true;
    editor.insertMode = true;
    keys({f2, enter});
    const bool goesOn = fileMenu();
    EXPECT_EQ(keysLeft(), 0u);
    EXPECT_TRUE(goesOn);
    EXPECT_FALSE(editor.insertMode) << "a loaded sheet file is typed over";
    EXPECT_EQ(worksheet.lastRow, 3);
    EXPECT_EQ(sheetText(0, 0, 9), "line one  ");
    EXPECT_EQ(sheetText(2, 0, 7), "  third ");
    EXPECT_EQ(sheetText(3, 0, 6), "fourth ");
    EXPECT_EQ(rowText(5, 0, 7), "line one");
    EXPECT_EQ(rowText(1, 0, 10), std::string(11, ' ')) << "the menu is gone";
    EXPECT_STREQ(editor.fileName, "pic.txt");
}

TEST_F(FileMenu, LoadOfATypedNameThatCannotBeOpenedSaysSo) {
    std::filesystem::create_directory("pictures");
    // One name does not exist and the other is a directory; both must give the same message and
    // leave the picture as it was.
    for (const char* name : {"missing.txt", "pictures"}) {
        resetProgram();
        drawPicture();
        editor.savedFlag = true;
        keys({f2});
        typeName(name);
        // An extended key closes the message just as a typed one does. savedFlag is set, so Esc
        // leaves without a question and 'n' stays in the queue.
        keys({ext(keyF5), esc, 'n'});
        const bool goesOn = fileMenu();
        int message = firstShowing(8, 49, "*** Datei nicht vorhanden ***");
        ASSERT_GE(message, 0) << name;
        // Unlike the inverse message of a failed save, this one has the normal attribute, and the
        // prompt for the name stays visible below it.
        EXPECT_EQ(shownAt(message)[8][49].attr, attrNormal);
        EXPECT_EQ(rowText(shownAt(message), 10, 49, 60), " Dateiname: ");
        EXPECT_EQ(cursorAt(message), (CursorPos{25, 0}));
        EXPECT_TRUE(sameScreen(shownAt(message + 1), shownAt(0)));
        EXPECT_EQ(sheetText(0, 0, 1), "ab");
        EXPECT_EQ(worksheet.lastRow, 2);
        EXPECT_FALSE(goesOn);
        EXPECT_EQ(keysLeft(), 1u) << "nothing to save, so the last key stays unread";
    }
}

TEST_F(FileMenu, LoadFromAnEmptyListGetsAWindowForTheMessage) {
    // The directory is empty, so Enter has no name to pick. 'x' closes the message and Esc leaves,
    // as the fresh worksheet has nothing to save.
    keys({f2, enter, 'x', esc});
    const bool goesOn = fileMenu();
    int message = firstShowing(8, 49, "*** Datei nicht vorhanden ***");
    ASSERT_GE(message, 0);
    EXPECT_EQ(rowText(shownAt(message), 7, 48, 79), "╔══════════════════════════════╗");
    EXPECT_TRUE(sameScreen(shownAt(message + 1), shownAt(0)));
    EXPECT_FALSE(goesOn);
}

TEST_F(FileMenu, SavedFileLoadsBackCellForCellAndSavesTheSameBytes) {
    std::string row0, row71;
    for (int col = 0; col < sheetCols; ++col) {
        // Every code but the ones a load filters, and trailing blanks cut.
        int code = 128 + col;
        worksheet.sheet[0][col] = static_cast<std::uint8_t>(code);
        row0 += static_cast<char>(code);
    }
    worksheet.sheet[71][5] = '*';
    worksheet.lastRow = 71;
    keys({f10});
    typeName("all.txt");
    // The save before it set the flag, so F2 asks nothing, and the successful load leaves the menu
    // without an Esc.
    keys({f2});
    typeName("all.txt");
    fileMenu();
    std::string bytes = readFile("all.txt");
    EXPECT_EQ(bytes.substr(0, 82), row0 + "\r\n");
    // Row 0 takes 80 bytes and CR LF, rows 1 to 70 are blank and take two bytes each, and row 71
    // takes five blanks, the star and CR LF: 82 + 140 + 8 = 230.
    EXPECT_EQ(bytes.size(), 82u + 70u * 2u + 8u);
    EXPECT_EQ(worksheet.lastRow, 71);
    EXPECT_EQ(worksheet.sheet[0][79], 207);
    EXPECT_EQ(worksheet.sheet[71][5], '*');

    // This save writes the loaded worksheet, so equal bytes show that saving and loading lose
    // nothing between them.
    keys({f10});
    typeName("again.txt");
    keys({esc});
    fileMenu();
    EXPECT_EQ(readFile("again.txt"), bytes);
}

}  // namespace
}  // namespace kritzl::test
