// The file-name prompt, the overwrite question and the save-first question,
// driven by scripted keys in a directory of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "prompts.h"
#include "recovery.h"
#include "scripted_display.h"
#include "test_keys.h"
#include "file_test_support.h"

namespace kritzl::test {
namespace {

// Rows and columns count from 0. The frame runs from row 5 to row 24 and from column 65 to 79,
// leaving 18 rows (6 to 23) and 13 columns (66 to 78) for the names. Expected texts below are cut
// to these widths, so a moved or resized list changes them too.
constexpr int listTop = 6;  // first interior row of the list window
constexpr int listLeft = 66;
constexpr int listRight = 78;
constexpr int listRows = 18;

// The tests queue their keys first and then call the prompt, which runs to its end on them.
// Afterwards they look at the screen it left behind, or at shownAt(i), the screen as it stood when
// key i was awaited.
class Prompt : public KritzlTest {
protected:
    TempDir dir{TempDir::enter};
    // Filled beforehand, so that a prompt that gives an empty name can be told from one that never
    // wrote to the buffer.
    char name[fileNameSize] = "unchanged";

    // Creates files "f000" .. and gives them in the order the list shows
    // them, by name.
    std::vector<std::string> makeFiles(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            char file[16];
            // Three digits keep the order by name equal to the order by number: f009 stands before
            // f010. That holds up to f999; the largest case here makes 300 files.
            std::snprintf(file, sizeof file, "f%03d", i);
            names.push_back(file);
        }
        // Created last name first, so that a list in order of creation would fail the tests.
        for (auto name = names.rbegin(); name != names.rend(); ++name) writeFile(*name, "x");
        return names;
    }

    // The list entry on interior row `row`, without the blank fill.
    static std::string listEntry(const Grid& grid, int row) {
        std::string text = rowText(grid, listTop + row, listLeft, listRight);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the entry is the
        // empty string. The tests rely on this to check rows past the last name.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // The bar is the one row in attrNormal, the rest of the list being inverse; its first cell is
    // enough to find it. Gives -1 without a bar. A shorter list must pass its own `rows`, or the
    // bottom border is looked at as well.
    static int barRow(const Grid& grid, int rows = listRows) {
        int found = -1;
        for (int row = 0; row < rows; ++row) {
            if (grid[listTop + row][listLeft].attr == attrNormal) {
                EXPECT_EQ(found, -1) << "two rows carry the bar";
                found = row;
            }
        }
        return found;
    }
};

TEST_F(Prompt, ListsVisibleRegularFilesByNameAsTheirCodePage437Cells) {
    for (const char* file : {"b.txt", "link-target", "abcdefghijklm", "architektur-diagramm.txt", ".hidden",
                             "bär.txt", "del\x7F.txt", "€uro.txt", "a.txt"})
        writeFile(file, "");
    // Leaves "dangling" pointing at nothing, so it must be missing from the list, while "link"
    // leads to a regular file and is listed under its own name.
    std::filesystem::remove("link-target");
    std::filesystem::create_directory("subdir");
    std::filesystem::create_symlink("a.txt", "link");
    std::filesystem::create_symlink("link-target", "dangling");
    // Two steps down from a.txt reach the third row, the shortened name.
    keys({down, down, 13});
    promptFileName(0, name);

    const Grid& list = shownAt(0);
    // The order follows the names on disk and not the cells shown: "€uro.txt" comes last, although
    // its '?' would sort before the letters. The empty entry at the end makes sure that no further
    // name follows, such as the hidden file or the directory.
    const std::vector<std::string> expected = {
        "a.txt",
        "abcdefghijklm",  // just fits the column
        "archit»mm.txt",  // its start and its end round the mark
        "b.txt",
        "bär.txt",
        "del?.txt",       // a control character
        "link",
        "?uro.txt",       // a character code page 437 lacks
        "",
    };
    for (std::size_t row = 0; row < expected.size(); ++row)
        EXPECT_EQ(listEntry(list, int(row)), expected[row]) << "list row " << row;
    EXPECT_STREQ(name, "architektur-diagramm.txt") << "a shortened name is picked whole";
    EXPECT_EQ(rowText(list, 5, 65, 79), "╔═════════════╗");
    EXPECT_EQ(rowText(list, 24, 65, 79), "╚═════════════╝");
    // The bar covers the row from its first to its last column, and the row below is inverse
    // again.
    EXPECT_EQ(list[listTop][listLeft].attr, attrNormal);
    EXPECT_EQ(list[listTop][listRight].attr, attrNormal);
    EXPECT_EQ(list[listTop + 1][listLeft].attr, attrInverse);
    // Screen rows end at 24, so row 25 keeps the cursor out of sight while the list waits.
    EXPECT_EQ(cursorAt(0), (CursorPos{25, 0}));
}

// A leading "/" in `edited` stands for the test's own directory, whose path is known only at run
// time.
struct EditedCase {
    const char* what;
    std::string edited;                  // as given to takeEditedFile
    std::vector<std::string> listed;     // the list's rows, as shown
    std::string picked;                  // what Enter on the first row takes
};

// GoogleTest finds this by argument lookup and uses it to print the parameter, so a failure names
// the case instead of dumping its members.
void PrintTo(const EditedCase& c, std::ostream* os) { *os << c.what; }

class EditedFileInList : public Prompt, public ::testing::WithParamInterface<EditedCase> {};

TEST_P(EditedFileInList, StandsFirstOnlyWhenElsewhere) {
    const EditedCase& c = GetParam();
    std::filesystem::create_directory("docs");
    for (const char* file : {"docs/architektur-diagramm.txt", "m.txt", "z.txt"}) writeFile(file, "x");
    // The slash is cut off before joining, because appending an absolute path with operator/ would
    // replace the directory: "/z.txt" would stay "/z.txt".
    const std::string edited =
        c.edited.starts_with("/") ? (std::filesystem::current_path() / c.edited.substr(1)).string() : c.edited;
    takeEditedFile(edited.c_str(), worksheet);
    keys({13});
    // The prompt has to fill editor.fileName here: only for the worksheet's own name does the
    // edited file come first. With any other buffer it is left out, as the next test shows.
    promptFileName(0, editor.fileName);
    for (std::size_t row = 0; row < c.listed.size(); ++row)
        EXPECT_EQ(listEntry(shownAt(0), int(row)), c.listed[row]) << "list row " << row;
    EXPECT_EQ(std::string(editor.fileName), c.picked);
}

// A tab file's prompt fills another name than the worksheet's: Enter on its
// first row must not take the picture, lest the tab stops overwrite it.
TEST_F(Prompt, ATabFilesListLeavesTheEditedFileOut) {
    writeFile("m.txt", "x");
    // This file is in another directory and does not exist, which would put it on the first row if
    // the prompt were filling the worksheet's name.
    takeEditedFile("docs/neu.txt", worksheet);
    keys({13});
    promptFileName(0, name);
    EXPECT_EQ(listEntry(shownAt(0), 0), "m.txt");
    EXPECT_EQ(std::string(name), "m.txt");
}

// In the last three cases the edited file is already in the list, however its path is spelled. It
// must appear once, in its place by name, so Enter takes m.txt. The first case is cut to 13 cells:
// "docs/a", the mark and "mm.txt". The case names become part of the test names, hence letters
// only.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditedFileInList,
    ::testing::Values(
        EditedCase{"InASubdirectory", "docs/architektur-diagramm.txt", {"docs/a»mm.txt", "m.txt", "z.txt", ""},
                   "docs/architektur-diagramm.txt"},
        EditedCase{"NotYetWritten", "neu.txt", {"neu.txt", "m.txt", "z.txt", ""}, "neu.txt"},
        EditedCase{"HereByItsName", "z.txt", {"m.txt", "z.txt", ""}, "m.txt"},
        EditedCase{"HereByADotPath", "./z.txt", {"m.txt", "z.txt", ""}, "m.txt"},
        EditedCase{"HereByItsAbsolutePath", "/z.txt", {"m.txt", "z.txt", ""}, "m.txt"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Prompt, EmptyDirectoryShowsNoBarAndEnterGivesAnEmptyName) {
    // With no row to pick, Enter still ends the prompt and must clear the buffer, which held
    // "unchanged".
    keys({13});
    promptFileName(0, name);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(barRow(shownAt(0)), -1);
    EXPECT_EQ(closeWindow(), refused) << "no window may be left open";
}

TEST_F(Prompt, PickedNameInModeOneLeavesABlankNameWindowOpen) {
    auto files = makeFiles(3);
    // A known attribute before the prompt, so that the last line can tell whether closing the
    // window brings it back.
    setAttr(attrNormal);
    keys({ext(keyDown), 13});
    promptFileName(1, name);
    EXPECT_EQ(name, files[1]);
    // The window left open is the current one, so text put next takes its inverse attribute.
    EXPECT_EQ(currentAttr(), attrInverse);
    EXPECT_EQ(rowText(7, 48, 79), "╔══════════════════════════════╗");
    for (int row = 8; row <= 12; ++row) EXPECT_EQ(rowText(row, 49, 78), std::string(30, ' '));
    EXPECT_EQ(attrAt(10, 60), attrInverse);
    // One close succeeds and the second is refused: the name window alone is open, and the list
    // window is gone.
    EXPECT_EQ(closeWindow(), done);
    EXPECT_EQ(closeWindow(), refused);
    EXPECT_EQ(currentAttr(), attrNormal);
}

TEST_F(Prompt, PickedNameInModeZeroClosesEveryWindow) {
    auto files = makeFiles(2);
    setAttr(attrNormal);
    keys({13});
    promptFileName(0, name);
    EXPECT_EQ(name, files[0]);
    // Unlike mode 1, no window is left for the caller to close.
    EXPECT_EQ(closeWindow(), refused);
    EXPECT_EQ(currentAttr(), attrNormal);
    EXPECT_EQ(rowText(6, 65, 79), std::string(15, ' ')) << "the list is gone";
}

// `top` is the index of the file on the first row and `bar` the row of the bar, so Enter picks
// file top + bar.
struct ScrollCase {
    const char* what;
    int files;
    std::vector<int> keys;
    int top, bar;  // where the list stands afterwards
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.what; }

class ListScrolling : public Prompt, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ListScrolling, ShowsTheRightNamesAndPicksTheOneUnderTheBar) {
    const ScrollCase& c = GetParam();
    auto files = makeFiles(c.files);
    for (int key : c.keys) keys({key});
    keys({13});
    promptFileName(0, name);

    // Enter comes after the case's keys, so its index is their count, and this is the screen after
    // the last of them took effect.
    const Grid& last = shownAt(c.keys.size());
    const int listed = c.files;
    for (int row = 0; row < listRows; ++row) {
        // Rows beyond the last file must be blank: with 10 files, rows 10 to 17.
        std::string expected = c.top + row < listed ? files[c.top + row] : "";
        EXPECT_EQ(listEntry(last, row), expected) << "list row " << row;
    }
    EXPECT_EQ(barRow(last), c.bar);
    EXPECT_EQ(name, files[c.top + c.bar]);
}


std::vector<int> repeated(int key, int times, std::vector<int> then = {}) {
    // Parentheses are needed: braces would make a vector of the two numbers `times` and `key`.
    // `then` follows the run, so calls can be nested for two runs in a row.
    std::vector<int> keys(times, key);
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
}

// The last possible top is the file count less 18: 12 for 30 files, 282 for 300. With 300 files,
// 15 PgDn reach top 270, the 16th stops at 282 and the 17th moves the bar to row 17; the rest
// change nothing. One PgUp then gives 282 - 18 = 264. A list that cannot scroll takes PgDn to its
// last row only when it fills all 18.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListScrolling,
    ::testing::Values(
        ScrollCase{"UpAtTheFirstNameStays", 18, {up, up}, 0, 0},
        ScrollCase{"DownStopsAtTheLastOfEighteen", 18, repeated(down, 20), 0, 17},
        ScrollCase{"DownStopsAtTheLastOfTen", 10, repeated(down, 12), 0, 9},
        ScrollCase{"PgDnWithEighteenGoesToTheLastRow", 18, {pgDn}, 0, 17},
        ScrollCase{"PgDnWithTenGoesToTheFirstRow", 10, {down, down, pgDn}, 0, 0},
        ScrollCase{"PgUpAlwaysEndsOnTheFirstRow", 18, {down, down, pgUp}, 0, 0},
        ScrollCase{"DownOnTheLastRowScrollsByOne", 30, repeated(down, 18), 1, 17},
        ScrollCase{"UpOnTheFirstRowScrollsBack", 30, repeated(down, 18, repeated(up, 18)), 0, 0},
        ScrollCase{"PgDnFromTheTopScrollsByTwelve", 30, {pgDn}, 12, 0},
        ScrollCase{"SecondPgDnGoesToTheLastRow", 30, {pgDn, pgDn}, 12, 17},
        ScrollCase{"PgDnTakesTheBarAlongAsItScrolls", 30, repeated(down, 15, {pgDn}), 12, 0},
        ScrollCase{"PgUpGoesBackToTheTop", 30, {pgDn, down, down, down, pgUp}, 0, 0},
        ScrollCase{"PgDnScrollsEighteenAtATime", 300, {pgDn, pgDn, pgDn}, 54, 0},
        ScrollCase{"EveryFileIsListed", 300, repeated(pgDn, 20), 282, 17},
        ScrollCase{"PgUpFromTheEndScrollsEighteen", 300, repeated(pgDn, 20, {pgUp}), 264, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Prompt, OnADisplayOf24RowsTheListEndsOnRow23WithOneNameFewerAndScrolls) {
    // Must come before the prompt, which fits the list to the number of rows shown.
    resetProgramShowing(fewestShownRows);
    const auto files = makeFiles(30);
    // Seventeen steps: sixteen bring the bar to row 16, the last of 17, and the seventeenth
    // scrolls the list to top 1.
    for (int key : repeated(down, listRows - 1)) keys({key});
    keys({13});
    promptFileName(0, name);

    const Grid& first = shownAt(0);
    EXPECT_EQ(rowText(first, 5, 65, 79), "╔═════════════╗");
    EXPECT_EQ(rowText(first, 23, 65, 79), "╚═════════════╝");
    EXPECT_EQ(rowText(first, 24, 65, 79), std::string(15, ' '));
    for (int row = 0; row < listRows - 1; ++row) EXPECT_EQ(listEntry(first, row), files[row]) << "list row " << row;
    // Down on its last name row scrolls by one, as on 25 rows.
    const Grid& last = shownAt(listRows - 1);
    for (int row = 0; row < listRows - 1; ++row) EXPECT_EQ(listEntry(last, row), files[1 + row]) << "list row " << row;
    // Limited to 17 rows, since the eighteenth is the bottom border here. Top 1 and bar 16 make
    // Enter pick file 17.
    EXPECT_EQ(barRow(last, listRows - 1), listRows - 2);
    EXPECT_EQ(name, files[listRows - 1]);
}

struct TypingCase {
    const char* what;
    std::vector<int> keys;
    const char* name;
    const char* field;  // the name field's row, columns 61..78, trailing blanks cut
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.what; }

class NameField : public Prompt, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(NameField, TakesTheTypedName) {
    const TypingCase& c = GetParam();
    // With files present the prompt starts in its list; the first letter has to lead from there to
    // the name field.
    makeFiles(3);
    for (int key : c.keys) keys({key});
    promptFileName(0, name);
    EXPECT_STREQ(name, c.name);
    EXPECT_EQ(keysLeft(), 0u);
    EXPECT_EQ(rowText(10, 49, 60), " Dateiname: ");
    std::string field = rowText(10, 61, 78);
    EXPECT_EQ(field.substr(0, field.find_last_not_of(' ') + 1), c.field);
    for (int col = 49; col <= 78; ++col) EXPECT_EQ(attrAt(10, col), attrNormal) << col;
    // Counts the bytes of the name and not of the field's text: one typed code fills one cell,
    // while "⌂" on the screen is three bytes of UTF-8.
    EXPECT_EQ(cursor(), (CursorPos{10, 61 + static_cast<int>(std::strlen(c.name))}));
    EXPECT_EQ(currentAttr(), attrNormal);
    // A typed name leaves its window open even in mode 0, where a picked name closes it.
    EXPECT_EQ(closeWindow(), done);
    EXPECT_EQ(closeWindow(), refused);
}

// Keys before the first letter belong to the list; an Esc there opens the empty field, and a
// second one is ignored. The case with twelve characters has no Enter, because the twelfth ends
// the input by itself. The codes 0x84 and 0xE1 are ä and ß in code page 437.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameField,
    ::testing::Values(
        TypingCase{"KeptExactlyAsTyped", {'R', 'e', 'a', 'd', '.', 'T', 'x', 'T', 13}, "Read.TxT", "Read.TxT"},
        TypingCase{"BackspaceTakesTheLastLetterBack", {'a', 'b', 'c', 8, 13}, "ab", "ab"},
        TypingCase{"LeftAndDelEraseToo", {'a', 'b', ext(keyLeft), ext(keyDel), 'c', 13}, "c", "c"},
        TypingCase{"EraseAtTheStartDoesNothing", {'x', 8, 8, ext(keyDel), 'y', 13}, "y", "y"},
        TypingCase{"BlanksControlsAndUmlautsAreIgnored",
                   {'a', ' ', 9, 27, 0x84, 0xE1, ext(keyF1), 'b', 13}, "ab", "ab"},
        TypingCase{"EscStartsAnEmptyField", {27, 27, 13}, "", ""},
        TypingCase{"TwelfthCharacterEndsTheField",
                   {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', '.', 't', 'x', 't'}, "abcdefgh.txt",
                   "abcdefgh.txt"},
        TypingCase{"TildeAndDeleteCodeAreCharacters", {'~', 127, 13}, "~\x7f", "~⌂"},
        TypingCase{"KeysOfTheListPhaseDoNotCount", {ext(keyDown), 200, 8, 'q', 13}, "q", "q"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Prompt, TwelfthCharacterLeavesTheNextKeyUnread) {
    // Thirteen letters and no Enter: the prompt returns after the "l", and the "m" stays queued
    // for whoever reads next.
    typeKeys("abcdefghijklm");
    promptFileName(0, name);
    EXPECT_STREQ(name, "abcdefghijkl");
    EXPECT_EQ(keysLeft(), 1u);
}

TEST_F(Prompt, FirstLetterClosesTheList) {
    makeFiles(3);
    // The letter that closes the list is also the first one of the name.
    keys({'z'});
    keys({13});
    promptFileName(0, name);
    EXPECT_EQ(rowText(6, 65, 79), std::string(15, ' '));
    EXPECT_EQ(rowText(10, 49, 61), " Dateiname: z");
}

class Overwrite : public Prompt {
protected:
    void SetUp() override {
        Prompt::SetUp();
        writeFile("old.txt", "old");
        // The question draws into a window that is already open and does not open one itself, so
        // each test needs this one in place.
        openWindow(nameWindowRect, 2, attrInverse);
    }
};

TEST_F(Overwrite, MissingFileIsWrittenWithoutAQuestion) {
    // A key that would refuse. If a question were asked, it would take this key, and both the
    // result and the count of keys left would show it.
    keys({'n'});
    Grid before = screenGrid();
    EXPECT_FALSE(overwriteRefused("new.txt"));
    EXPECT_EQ(keysLeft(), 1u);
    EXPECT_TRUE(sameScreen(screenGrid(), before));
}

TEST_F(Overwrite, QuestionShowsAndJaGoesOn) {
    for (int yes : std::vector<int>{'J', 'j'}) {
        keys({yes});
        EXPECT_FALSE(overwriteRefused("old.txt"));
        // Screens add up over both rounds, so the last one belongs to the key just given.
        const Grid& asked = shownAt(script().shown.size() - 1);
        EXPECT_EQ(rowText(asked, 8, 49, 78), "  * Datei existiert bereits * ");
        EXPECT_EQ(rowText(asked, 9, 49, 78), std::string(30, ' '));
        EXPECT_EQ(rowText(asked, 10, 49, 78), "      Überschreiben? (J/N)    ");
        EXPECT_EQ(asked[8][49].attr, attrInverse);
        EXPECT_EQ(asked[10][49].attr, attrNormal);
        EXPECT_EQ(asked[10][78].attr, attrNormal);
        EXPECT_EQ(asked[11][49].attr, attrInverse);
        EXPECT_EQ(cursorAt(script().shown.size() - 1), (CursorPos{25, 0}));
        EXPECT_EQ(rowText(10, 49, 78), rowText(asked, 10, 49, 78)) << "left as it was";
    }
}

TEST_F(Overwrite, EveryOtherKeyRefuses) {
    // ext(74) carries the number of 'J' as the code of an extended key. It must count as some
    // other key and not as a yes.
    for (int key : std::vector<int>{'N', 'n', 27, 13, 'y', ext(keyF1), ext(74)}) {
        keys({key});
        EXPECT_TRUE(overwriteRefused("old.txt")) << key;
        EXPECT_EQ(keysLeft(), 0u) << "an extended key is one key";
        EXPECT_EQ(rowText(8, 49, 78), "  * Datei NICHT gesichert *   ");
        EXPECT_EQ(rowText(10, 49, 78), std::string(30, ' '));
        EXPECT_EQ(attrAt(10, 49), attrInverse);
    }
    EXPECT_EQ(readFile("old.txt"), "old");
}

TEST_F(Overwrite, DirectoryCountsAsExisting) {
    std::filesystem::create_directory("somedir");
    // Taken for missing, the directory would give false and leave the key unread.
    keys({'n'});
    EXPECT_TRUE(overwriteRefused("somedir"));
}

class SaveFirst : public KritzlTest {};

TEST_F(SaveFirst, WaitsForOneOfTheFourLettersAndRestoresTheScreen) {
    struct Case {
        std::vector<int> keys;
        bool result;
    };
    // The last case sends the numbers of 'J' (74) and 'N' (78) as extended keys. Read as letters,
    // the first would give true; the second would give false too early and leave keys unread,
    // which the keysLeft check catches.
    const Case cases[] = {
        {{'J'}, true},
        {{'j'}, true},
        {{'N'}, false},
        {{'n'}, false},
        {{'x', 13, 27, ext(74), ext(78), ext(keyF1), 'n'}, false},
    };
    // Lies inside the question's window, so the comparison of screens fails if closing does not
    // bring back what was covered.
    gotoCell(9, 50);
    putText("under the question");
    for (const Case& c : cases) {
        Grid before = screenGrid();
        // Cleared in every round, so that after the loop index 0 is the last case's question as
        // first shown, before any of its keys.
        script().shown.clear();
        for (int key : c.keys) keys({key});
        EXPECT_EQ(askSaveFirst(), c.result);
        EXPECT_EQ(keysLeft(), 0u);
        EXPECT_TRUE(sameScreen(screenGrid(), before));
        EXPECT_EQ(currentAttr(), attrNormal);
        EXPECT_EQ(closeWindow(), refused);
    }
    const Grid& asked = shownAt(0);
    EXPECT_EQ(rowText(asked, 8, 49, 78), "*** Datei nicht gesichert *** ");
    EXPECT_EQ(rowText(asked, 10, 49, 78), "        Sichern (J/N)         ");
    EXPECT_EQ(rowText(asked, 9, 49, 78), std::string(30, ' '));
    EXPECT_EQ(asked[8][49].attr, attrNormal);
    EXPECT_EQ(asked[10][78].attr, attrNormal);
    for (int row : {9, 11, 12}) EXPECT_EQ(asked[row][60].attr, attrInverse);
    EXPECT_EQ(rowText(asked, 7, 48, 79), "╔══════════════════════════════╗");
    EXPECT_EQ(cursorAt(0), (CursorPos{25, 0}));
}

}  // namespace
}  // namespace kritzl::test
