// The editor of a kritzl -u run: F2, save, append and the merge text in
// UTF-8 with the file's form kept, refused files that change nothing, and
// "UTF-8" on the key menu's frame.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "fileformat.h"
#include "filemenu.h"
#include "merge.h"
#include "named_cases.h"
#include "scripted_display.h"
#include "sheetscreen.h"
#include "tabs.h"
#include "test_keys.h"
#include "loadprompt.h"

namespace kritzl::test {
namespace {

// Runs the file menu, the merge command and the editor on queued keys while fileRun.format points
// at utf8Text, then compares file bytes, worksheet cells and recorded screens. The fixture's
// helpers queue a command key, the typed name and any answers before they call fileMenu(), which
// takes its input from that queue. Tests that go through several cases call resetProgram() and set
// the format again for each one. One table of refused files serves both loading and merging, and
// the wording of the message is also checked directly through loadingMessage().
const std::string mark = "\xEF\xBB\xBF";

class Utf8Run : public KritzlTest {
protected:
    FileWorkspace dir;

    // The format is set after the base set-up, the same order that the tests keep after
    // resetProgram().
    void SetUp() override {
        KritzlTest::SetUp();
        fileRun.format = &utf8Text;
    }

    // F2 in the file menu on `name`, the worksheet given up without a save.
    static bool load(const std::string& name) {
        // Marked as saved so that the typed name directly follows F2; a question about unsaved
        // work would take its keys.
        editor.savedFlag = true;
        keys({f2});
        typeName(name);
        // No Esc is queued: a load that succeeds leaves the menu by itself, and the tests check
        // the result for that.
        return fileMenu();
    }
    // answers: to the question whether to overwrite
    static void saveAs(const std::string& name, const Keys& answers = {}) {
        keys({f10});
        typeName(name);
        queue(answers);
        // Esc comes after the answers, since it is meant for the menu once the save is done. An
        // answer such as 'J' must reach the overwrite question first.
        keys({esc});
        fileMenu();
    }
    static void appendTo(const std::string& name) {
        keys({altF10});
        typeName(name);
        keys({esc});
        fileMenu();
    }
};

TEST_F(Utf8Run, EveryCodeSavesAsItsGlyphAndLoadsBackCellForCell) {
    // Code 1 lands in row 0, column 0, code 81 in row 1, column 0, and code 255 in row 3, column
    // 14, which is why lastRow is 3.
    for (int code = 1; code < 256; ++code) worksheet.sheet[(code - 1) / sheetCols][(code - 1) % sheetCols] = std::uint8_t(code);
    worksheet.lastRow = 3;
    const Worksheet drawn = worksheet;
    saveAs("alle.txt");
    const std::string bytes = readFile("alle.txt");
    const std::string first = "☺☻♥♦♣♠•◘○◙♂♀";
    EXPECT_EQ(bytes.substr(0, first.size()), first) << "7..10 as their glyphs";
    EXPECT_NE(bytes.find("♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼ !\"#"), std::string::npos) << "13, 26 and 27 too";
    // Code 255 is the last used cell of row 3 and is written as U+00A0. The line end right behind
    // it shows that the blanks after it were cut while the code itself was kept.
    EXPECT_NE(bytes.find("²■\u00A0\n"), std::string::npos) << "255 is no blank";
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_NE(bytes.substr(0, 3), mark);

    // Emptied first, so that only the load can make the worksheet equal to the copy in `drawn`.
    clearCells(worksheet);
    worksheet.lastRow = 0;
    EXPECT_TRUE(load("alle.txt"));
    EXPECT_TRUE(sameSheet(worksheet, drawn));
    saveAs("wieder.txt");
    EXPECT_EQ(readFile("wieder.txt"), bytes);
}

// In `form` the first flag stands for CR LF line ends and the second for the byte order mark, as
// the four instances show.
struct FormCase {
    const char* name;
    std::string bytes;     // a picture with one • in it
    FileForm form;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class KeptForm : public Utf8Run, public ::testing::WithParamInterface<FormCase> {};

// Saved unchanged, the same bytes; changed, the same form around the change.
TEST_P(KeptForm, ThroughLoadAndSave) {
    const FormCase& c = GetParam();
    writeFile("bild.txt", c.bytes);
    ASSERT_TRUE(load("bild.txt"));
    EXPECT_EQ(fileRun.form, c.form);
    saveAs("gleich.txt");
    EXPECT_EQ(readFile("gleich.txt"), c.bytes);

    // The bullet is one cell, sheet[1][1], but three bytes in the file. The expected text is
    // therefore two bytes shorter, and the mark and line ends around the change must stay as they
    // were.
    const std::size_t bullet = c.bytes.find("•");
    worksheet.sheet[1][1] = '*';
    // This name exists already, unlike gleich.txt, so 'J' is queued for the overwrite question.
    saveAs("bild.txt", {'J'});
    std::string changed = c.bytes;
    changed.replace(bullet, std::strlen("•"), "*");
    EXPECT_EQ(readFile("bild.txt"), changed);
}

INSTANTIATE_TEST_SUITE_P(Forms, KeptForm, ::testing::Values(
    FormCase{"CrLfAndMark", mark + "╔═╗\r\n║•║\r\n╚═╝\r\n", {true, true}},
    FormCase{"CrLf", "╔═╗\r\n║•║\r\n╚═╝\r\n", {true, false}},
    FormCase{"LfAndMark", mark + "╔═╗\n║•║\n╚═╝\n", {false, true}},
    FormCase{"Lf", "╔═╗\n║•║\n╚═╝\n", {false, false}}),
    caseName);

TEST_F(Utf8Run, ANewWorksheetIsWrittenWithLfAndNoMark) {
    writeFile("bild.txt", mark + "alt\r\n");
    ASSERT_TRUE(load("bild.txt"));
    // Enter in the file menu starts a new worksheet and must also drop the form of the file loaded
    // before. If it stayed, neu.txt would begin with the mark and end its rows in CR LF.
    keys({enter});
    EXPECT_TRUE(fileMenu());
    setSheetText(0, 0, "neu ♪");
    setSheetText(1, 2, "→");
    worksheet.lastRow = 1;
    saveAs("neu.txt");
    EXPECT_EQ(readFile("neu.txt"), "neu ♪\n  →\n");
}

// A load is typed over in a UTF-8 run as in any other: the frame shows no
// "INS" after it, so insert mode must be off as well.
TEST_F(Utf8Run, ALoadEndsInsertMode) {
    writeFile("bild.txt", "╔═╗\n");
    editor.insertMode = true;
    ASSERT_TRUE(load("bild.txt"));
    EXPECT_FALSE(editor.insertMode);
}

// An append takes the line end of the file being edited and never a mark.
TEST_F(Utf8Run, AppendWritesTheEditedFilesLineEnd) {
    struct Case {
        const char* edited;  // loaded first; nullptr: a new worksheet
        const char* added;
    };
    for (const Case& c : {Case{"\xEF\xBB\xBF╔╗\r\n╚╝\r\n", "╔╗\r\n╚╝\r\n"}, Case{nullptr, "╔╗\n╚╝\n"}}) {
        resetProgram();
        fileRun.format = &utf8Text;
        // The target has a mark and CR LF in both cases. The new worksheet still appends with LF,
        // so the line end comes from what is being edited and not from the file appended to.
        writeFile("log.txt", mark + "Anfang\r\n");
        if (c.edited) {
            writeFile("bild.txt", c.edited);
            ASSERT_TRUE(load("bild.txt"));
        } else {
            setSheetText(0, 0, "╔╗");
            setSheetText(1, 0, "╚╝");
            worksheet.lastRow = 1;
        }
        appendTo("log.txt");
        EXPECT_EQ(readFile("log.txt"), mark + "Anfang\r\n" + c.added) << (c.edited ? "loaded" : "new");
    }
}

// The expected rows carry the message's three leading blanks but no trailing ones; the load test
// pads them to the window's 30 columns, 49 to 78. An empty second reason stands for a blank row.
struct RefusedCase {
    const char* name;
    std::string bytes;
    const char* place;  // the message's second row
    const char* reason[2];  // the rows below the typed name
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

std::string lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "x\n";
    return text;
}

const RefusedCase refusedCases[] = {
    {"InvalidUtf8", "ab\r\nc\xFF\r\n", "   Zeile 2, Spalte 2", {"   ungültiges UTF-8 (Byte", "   0xFF)"}},
    {"MissingInCodePage437", "┌─┐\n│☃│\n", "   Zeile 2, Spalte 2", {"   U+2603 \"?\" fehlt in", "   Codepage 437"}},
    {"ControlCharacter", "a\x07", "   Zeile 1, Spalte 2", {"   Steuerzeichen U+0007", ""}},
    {"WiderThan80Columns", std::string(80, '-') + "+\n", "   Zeile 1, Spalte 81",
     {"   breiter als 80 Spalten:", "   U+002B \"+\""}},
    {"MoreThan72Lines", lines(73), "   Zeile 73, Spalte 1", {"   mehr als 72 Zeilen (max. 1", "   Seite)"}},
};

// Exactly 30 characters with the trailing blank, which fills one window row, so that the place
// begins on the next.
const char* const refusedHeading = "*** Datei kein UTF-8-Bild *** ";

class RefusedLoad : public Utf8Run, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLoad, NamesTheLineAndChangesNothing) {
    writeFile("bild.txt", GetParam().bytes);
    setSheetText(0, 0, "mein Bild");
    worksheet.lastRow = 4;
    // Both flags differ from a new file's form, so a refused load that reset the form would be
    // noticed.
    fileRun.form = FileForm{true, true};
    const Worksheet before = worksheet;
    editor.savedFlag = true;
    keys({f2});
    typeName("bild.txt");
    // 'x' dismisses the message and Esc then leaves the menu, which is why fileMenu() returns
    // false.
    keys({'x', esc});
    EXPECT_FALSE(fileMenu()) << "the menu stays after the message";
    const int message = firstShowing(8, 49, refusedHeading);
    ASSERT_GE(message, 0);
    const std::string place = GetParam().place;
    EXPECT_EQ(rowText(shownAt(message), 9, 49, 78), place + std::string(30 - place.size(), ' '));
    EXPECT_EQ(rowText(shownAt(message), 10, 49, 60), " Dateiname: ") << "the name stays in view";
    for (int row : {0, 1}) {
        const std::string reason = GetParam().reason[row];
        // Counts cells and not bytes by skipping UTF-8 continuation bytes (10xxxxxx). "
        // ungültiges UTF-8 (Byte" has 26 bytes but 25 cells, so five blanks are added.
        const auto cells = std::count_if(reason.begin(), reason.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_EQ(rowText(shownAt(message), 11 + row, 49, 78), reason + std::string(std::size_t(30 - cells), ' '));
    }
    EXPECT_TRUE(sameScreen(shownAt(message + 1), shownAt(0))) << "back to the menu as it was";
    EXPECT_TRUE(sameSheet(worksheet, before));
    EXPECT_EQ(fileRun.form, (FileForm{true, true}));
    EXPECT_EQ(readFile("bild.txt"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedLoad, ::testing::ValuesIn(refusedCases), caseName);

// Pads by bytes, so the text must have one byte per cell and at most 30 of them; a longer one
// would wrap the unsigned subtraction.
std::string windowRowOf(const std::string& text) { return text + std::string(30 - text.size(), ' '); }

TEST(RefusalMessage, NamesThePlaceAndTheReasonWhereTheyFit) {
    struct Case {
        const char* what;
        TextRefusal refusal;
        std::string shown;  // after the heading
    };
    // Each row has 30 columns. "   Zeile 12, Spalte " takes 20, so a column of ten digits just
    // fits, while one of fifteen is dropped and only the line is named. A reason may wrap over two
    // rows and is otherwise left out whole: with "Codepage" the first row of the U+20AC case would
    // need 31 columns. In the character's place stands its code page 437 byte, or '?' if it has
    // none.
    const Case cases[] = {
        {"ColumnTooLongForItsRow", {12, 123456789012345, "breiter als 80 Spalten"},
         windowRowOf("   Zeile 12") + windowRowOf("   breiter als 80 Spalten")},
        {"ColumnThatFits", {12, 1234567890, "Steuerzeichen U+0007"},
         windowRowOf("   Zeile 12, Spalte 1234567890") + windowRowOf("   Steuerzeichen U+0007")},
        {"ReasonOverTwoRowsWithPlainQuotes", {3, 5, "U+20AC \u201E\u20AC\u201C fehlt in Codepage 437"},
         windowRowOf("   Zeile 3, Spalte 5") + windowRowOf("   U+20AC \"?\" fehlt in") + windowRowOf("   Codepage 437")},
        {"CharacterAsItsCell", {1, 2, "U+00FC \u201E\u00FC\u201C"},
         windowRowOf("   Zeile 1, Spalte 2") + windowRowOf("   U+00FC \"\x81\"")},
        {"ReasonTooLongIsLeftOut", {1, 2, std::string(40, 'x')}, "   Zeile 1, Spalte 2"},
        {"ReasonOverThreeRowsIsLeftOut", {1, 2, "ein Grund der weit mehr als zwei Zeilen des Fensters braucht"},
         "   Zeile 1, Spalte 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loading loading;
        loading.opened = true;
        loading.refusal = c.refusal;
        EXPECT_EQ(loadingMessage(loading), std::string(refusedHeading) + c.shown);
    }
}

TEST(RefusalMessage, OfAFailedReadAMissingFileAndNone) {
    Loading loading;
    loading.opened = true;
    // Opened, with neither a refusal nor a failed read, is the state of a successful load and
    // gives no message. A default Loading was not opened and counts as a missing file.
    const Loading accepted = loading;
    Loading failed = loading;
    failed.readFailed = true;
    EXPECT_EQ(loadingMessage(failed), "*** Lesefehler ***");
    EXPECT_EQ(loadingMessage(Loading{}), "*** Datei nicht vorhanden ***");
    EXPECT_EQ(loadingMessage(accepted), "");
}

// A form of three marked rows, a frame beside the fields; the tab stops
// at 0, 9, 19 ...
void drawForm() {
    for (int row : {1, 3, 4}) setSheetText(row, 0, "$                                       ║");
    worksheet.lastRow = 5;
}

// The text merged from a UTF-8 file fills the form as the same text in
// code page 437 does without -u.
TEST_F(Utf8Run, MergedTextFillsTheFormAsACodePage437TextDoes) {
    // The first line fills row 1, the empty one uses up the field in row 3, and the third fills
    // row 4. Each '$' in the text moves to the next tab stop: "Müller" ends at column 6 and "Köln"
    // starts at 9, while "$$" after "ß" leads to 19.
    const std::string text = "Müller$Köln$══╬══\n\nß$$½ ░▒▓\n";
    writeFile("cp437.txt", toCp437(text));
    drawForm();
    File file(std::fopen("cp437.txt", "rb"), std::fclose);
    // The reference result comes straight from the code page 437 stream, without a typed name or a
    // conversion.
    mergeFile(file.get());
    const Worksheet expected = worksheet;
    ASSERT_EQ(sheetText(1, 0, 40), "Müller   Köln      ══╬══                ║");
    ASSERT_EQ(sheetText(4, 0, 23), "ß                  ½ ░▒▓");

    resetProgram();
    fileRun.format = &utf8Text;
    std::string crLfText = text;
    // After the insert the '\n' stands one place further on, so the search resumes two places on;
    // a smaller step would find the same '\n' again without end.
    for (std::size_t at = 0; (at = crLfText.find('\n', at)) != std::string::npos; at += 2) crLfText.insert(at, "\r");
    writeFile("text.txt", mark + crLfText);
    drawForm();
    char name[fileNameSize] = {};
    typeName("text.txt");
    EXPECT_EQ(mergeCommand(name), 1);
    // No key is left over and none was missing, so the whole name was read and no message waited
    // for a key.
    EXPECT_EQ(keysLeft(), 0u);
    EXPECT_TRUE(sameSheet(worksheet, expected));
}

class RefusedMerge : public Utf8Run, public ::testing::WithParamInterface<RefusedCase> {};

// From the editor and from the tab screen: the form keeps its marks.
TEST_P(RefusedMerge, NamesTheLineAndLeavesTheFormAsItWas) {
    writeFile("text.txt", GetParam().bytes);
    for (const Keys& toMerge : {Keys{altF2}, Keys{ctrlF10, altF2}}) {
        resetProgram();
        fileRun.format = &utf8Text;
        drawForm();
        const Worksheet before = worksheet;
        queue(toMerge);
        typeName("text.txt");
        queue({'x'});
        // Started from the tab screen, the merge returns there, and one more Esc is needed to
        // leave it.
        if (toMerge.size() > 1) queue({esc});
        runEditor();
        const int message = firstShowing(8, 49, refusedHeading);
        ASSERT_GE(message, 0) << toMerge.size();
        EXPECT_EQ(rowText(shownAt(message), 9, 49, 49 + std::strlen(GetParam().place) - 1), GetParam().place);
        EXPECT_TRUE(sameSheet(worksheet, before)) << toMerge.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedMerge, ::testing::ValuesIn(refusedCases), caseName);

// The bottom edge of the key menu in each screen that shows it, Ins on.
std::string statusLine(bool utf8) {
    // The parts add up to 80 columns: 5, 57, 5 and 13. "UTF-8" takes columns 62 to 66, and five
    // frame characters replace it in other runs, so nothing beside it moves.
    return "╚═[ ]" + repeated("═", 57) + (utf8 ? "UTF-8" : repeated("═", 5)) + "═INS══00 00═╝";
}

TEST_F(Utf8Run, TheFrameShowsUtf8BesideTheInsertIndicatorInEveryScreen) {
    for (bool utf8 : {true, false}) {
        resetProgram();
        if (utf8) fileRun.format = &utf8Text;
        // In the editor Alt-F10 opens the block screen, while in the file menu the same key
        // appends. Each Esc returns to the editor before the next screen is opened.
        runEditor({ext(keyIns), altF10, esc, ctrlF10, esc});
        const std::string expected = statusLine(utf8);
        const int block = firstShowing(1, 2, "Blockanfang/-ende markieren");
        const int tabs = firstShowing(1, 2, "Tab-Positionen ändern");
        ASSERT_GE(block, 0);
        ASSERT_GE(tabs, 0);
        EXPECT_EQ(rowText(shownAt(std::size_t(block)), 4), expected) << "block screen";
        EXPECT_EQ(rowText(shownAt(std::size_t(tabs)), 4), expected) << "tab screen";
        EXPECT_EQ(rowText(lastShown(), 4), expected) << "editor";

        editor.savedFlag = true;
        keys({esc});
        fileMenu();
        // Only columns 60 to 68 are compared, the five of the indicator with two frame characters
        // on either side.
        EXPECT_EQ(rowText(shownAt(script().shown.size() - 1), 4, 60, 68),
                  utf8 ? "══UTF-8══" : "═════════") << "file menu";
    }
}

}  // namespace
}  // namespace kritzl::test
