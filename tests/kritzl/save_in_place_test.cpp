// Alt+S in the editor, the block and the tab screen: the worksheet saved
// over the file being edited, in the run's format and the file's form,
// with the screen as it was; F10's prompt when there is no such file yet;
// a failure that changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "fileformat.h"
#include "filemenu.h"
#include "recovery.h"
#include "safesave.h"
#include "scripted_display.h"
#include "test_keys.h"

namespace kritzl::test {
namespace {

// Runs whole editor sessions from key scripts and checks what Alt+S leaves on disk, in the
// editor's state and on the screen. A test writes the file, loads it with start, queues the
// complete script and calls editorLoop, which returns after the closing Esc. The scripted display
// keeps the grid shown at each read: shownAt(n) is the screen before key n acts, shownAt(n + 1)
// the one after it. An empty queue at the end shows that the program took each key as planned.
constexpr int altS = ext(keyAltS);
// The UTF-8 byte order mark; a file that began with it must still do so after the save.
const std::string mark = "\xEF\xBB\xBF";

class SaveInPlace : public KritzlTest {
protected:
    FileWorkspace dir;

    // The file is read here, so it has to be on disk before the call. An empty name starts without
    // an edited file.
    static void start(const std::string& file, const FileFormat& format) { startProgram(readStart(file, format)); }

    // The key read at which Alt+S came, counted from 0.
    static std::size_t readOf(const std::vector<int>& typed, int key) {
        // Gives the first match: in {'X', altS, esc} Alt+S is read 1.
        for (std::size_t i = 0; i < typed.size(); ++i)
            if (typed[i] == key) return i;
        return typed.size();
    }

    // Searches the recorded screens, so it still finds a question that has since been answered.
    static bool askedToSave() { return firstShowing(8, 49, "*** Datei nicht gesichert ***") >= 0; }
};

struct InPlaceCase {
    const char* what;
    // A pointer, so the format has to outlive the cases.
    const FileFormat* format;
    std::string path;    // as given on the command line
    std::string before;  // the file's bytes at the start
    std::vector<int> typed;
    std::string after;   // the file's bytes after Alt+S
};

void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.what; }

class SavesTheEditedFile : public SaveInPlace, public ::testing::WithParamInterface<InPlaceCase> {};

TEST_P(SavesTheEditedFile, InItsFormAndStaysOnTheScreen) {
    const InPlaceCase& c = GetParam();
    std::filesystem::create_directory("docs");
    writeFile(c.path, c.before);
    // These are the first 12 characters of the long file name; a save that cut the name there
    // would overwrite this file.
    writeFile("architektur-", "other");
    start(c.path, *c.format);
    // keys takes a braced list, so the vector is handed over one code at a time.
    for (int key : c.typed) keys({key});
    editorLoop();

    EXPECT_EQ(readFile(c.path), c.after);
    EXPECT_EQ(readFile("architektur-"), "other") << "no file of a cut name";
    EXPECT_STREQ(editedFile(), c.path.c_str());
    EXPECT_TRUE(editor.savedFlag);
    EXPECT_FALSE(recoverableWork());
    const std::size_t saved = readOf(c.typed, altS);
    // Read saved shows the screen before Alt+S acts, the next read the one after it.
    EXPECT_TRUE(sameScreen(shownAt(saved + 1), shownAt(saved))) << "no prompt, no message";
    EXPECT_EQ(cursorAt(saved + 1), cursorAt(saved));
    EXPECT_EQ(keysLeft(), 0u);
}

// X replaces the character under the cursor. In the marked file two Downs reach the empty third
// line, so the save gains a line with CR LF. The block and tab cases need two Escs, one to leave
// that screen and one for the editor.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavesTheEditedFile,
    ::testing::Values(
        InPlaceCase{"CodePage437", &sheetFiles, "docs/architektur-diagramm.txt", "ab\r\n\xC9\xCD\xBB\r\n",
                    {'X', altS, esc}, "Xb\r\n\xC9\xCD\xBB\r\n"},
        InPlaceCase{"Utf8WithMarkAndCrLf", &utf8Text, "docs/architektur-diagramm.txt", mark + "┌─┐\r\n└─┘\r\n",
                    {ext(keyDown), ext(keyDown), 'X', altS, esc}, mark + "┌─┐\r\n└─┘\r\nX\r\n"},
        InPlaceCase{"Utf8PlainLf", &utf8Text, "docs/architektur-diagramm.txt", "┌─┐\n", {'X', altS, esc},
                    "X─┐\n"},
        InPlaceCase{"FromTheBlockScreen", &sheetFiles, "docs/architektur-diagramm.txt", "ab\r\n",
                    {'X', altF10, altS, esc, esc}, "Xb\r\n"},
        InPlaceCase{"FromTheTabScreen", &utf8Text, "docs/architektur-diagramm.txt", "äb\n",
                    {'X', ctrlF10, altS, esc, esc}, "Xb\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaveInPlace, WithNoEditedFileOpensTheSavePromptAndThenSavesInPlace) {
    start({}, sheetFiles);
    writeFile("alt.txt", "x");
    // X is read 0 and Alt+S read 1, so the prompt first shows at read 2, when the first letter of
    // the name is fetched.
    keys({'X', altS});
    typeName("neu.txt");
    keys({'Y', altS, esc});
    editorLoop();
    EXPECT_EQ(rowText(shownAt(2), 5, 65, 79), "╔═════════════╗") << "the list of the save prompt";
    EXPECT_EQ(rowText(shownAt(2), 6, 66, 78), "alt.txt      ");
    // The prompt's save held only X; the Y can have come only from the second Alt+S.
    EXPECT_EQ(readFile("neu.txt"), "XY\r\n") << "the second Alt+S wrote in place";
    EXPECT_STREQ(editedFile(), "neu.txt");
    EXPECT_EQ(keysLeft(), 0u);
}

TEST_F(SaveInPlace, AFailureShowsTheMessageAndChangesNothing) {
    writeFile("bild.txt", "old\r\n");
    start("bild.txt", sheetFiles);
    // Replaced after the start, so the fault meets nothing but the save.
    fileOps.write = failingWrite;
    // The small x closes the message at read 2 and must not reach the worksheet, which the
    // comparison of reads 3 and 1 shows.
    keys({'X', altS, 'x', esc});
    editorLoop();
    fileOps = systemFileOps;
    EXPECT_EQ(rowText(shownAt(2), 8, 49, 78), "  * Schreibfehler *           ");
    EXPECT_EQ(rowText(shownAt(2), 7, 48, 49), "╔═");
    EXPECT_TRUE(sameScreen(shownAt(3), shownAt(1))) << "one key closes it, the editor as it was";
    EXPECT_EQ(readFile("bild.txt"), "old\r\n");
    EXPECT_FALSE(editor.savedFlag);
    EXPECT_TRUE(recoverableWork()) << "the change still counts as unsaved";
    EXPECT_STREQ(editedFile(), "bild.txt");
    EXPECT_EQ(keysLeft(), 0u);
}

// The file menu asks before a worksheet goes only when it changed after
// the save.
TEST_F(SaveInPlace, CountsAsSavedUntilTheNextChange) {
    struct Case {
        const char* what;
        std::vector<int> afterSave;
        bool asked;
    };
    // Undoing back to the saved contents counts as saved again, so the question depends on more
    // than whether a key was typed.
    const Case cases[] = {
        {"nothing", {}, false},
        {"a cursor move", {ext(keyDown), ext(keyDown)}, false},
        {"a change", {'Y'}, true},
        {"a change undone", {'Y', ext(keyAltZ)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The four rounds share one test, so the program, the script and the recorded screens
        // start afresh each time.
        resetProgram();
        writeFile("bild.txt", "a\r\nb\r\n");
        start("bild.txt", sheetFiles);
        keys({'X', altS});
        for (int key : c.afterSave) keys({key});
        keys({esc});
        editorLoop();
        keys({esc});
        // The answer is queued only where the question is expected. A missing question would leave
        // the n unread, and keysLeft would report it.
        if (c.asked) keys({'n'});
        EXPECT_FALSE(fileMenu());
        EXPECT_EQ(askedToSave(), c.asked);
        EXPECT_EQ(keysLeft(), 0u);
    }
}

}  // namespace
}  // namespace kritzl::test
