// The recovery file: named after the file being edited, whatever the
// screens did with the name field since; written only for real work; never
// over a file, not even one that appears at the last moment; private.
#include "recovery.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "fileformat.h"
#include "filemenu.h"
#include "named_cases.h"
#include "scripted_display.h"
#include "sheet.h"
#include "sheetfile.h"
#include "test_keys.h"

namespace kritzl {
namespace {

using namespace kritzl::test;
namespace fs = std::filesystem;

// A home directory of the test's own, so that no real one is written to; it
// is in place before the program starts, which prepares the names.
class RecoveryTest : public KritzlTest {
protected:
    FileWorkspace work;
    fs::path home = fs::path(work.path()) / "home";
    std::string previousHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    void SetUp() override {
        fs::create_directory(home);
        setenv("HOME", home.c_str(), 1);
        KritzlTest::SetUp();
    }
    void TearDown() override {
        beforeRecoveryCreate = nullptr;
        setenv("HOME", previousHome.c_str(), 1);
        KritzlTest::TearDown();
    }
    // kritzl FILE, as the command line starts it.
    static void startWith(const std::string& file, const FileFormat& format = sheetFiles) {
        startProgram(readStart(file, format));
    }
    std::vector<std::string> filesIn(const fs::path& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), work.path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Two rows of work with a blank row between them.
void drawSomething() {
    setSheetText(0, 0, "H═");
    setSheetText(2, 3, "x");
    worksheet.lastRow = 2;
}

std::string savedBytes() {
    return sheetFileBytes(worksheet);
}

// Through the editor: typing, then a merge of m.txt (no row is marked, so
// it changes nothing but the name field).
void typeThenMerge() {
    writeFile("m.txt", "Feld\r\n");
    typeKeys("Hallo");
    keys({altF2});
    typeName("m.txt");
    keys({esc});
    editorLoop();
}

// An append to neu.txt, a directory, fails; the menu then ends unsaved.
void failedAppend() {
    fs::create_directory("neu.txt");
    drawSomething();
    keys({altF10});
    typeName("neu.txt");
    keys({'x', esc, 'n'});
    fileMenu();
}

// Saved as neu.txt, then drawn on further.
void saveUnderNewNameThenDraw() {
    drawSomething();
    keys({f10});
    typeName("neu.txt");
    keys({esc});
    fileMenu();
    setSheetText(1, 0, "y");
}

struct NameCase {
    const char* name;
    std::string startFile;                 // "" for none
    std::function<void()> work;
    std::vector<std::string> existing;     // files (or with "->" a dangling link) already there
    std::string expected;                  // relative to the work directory; "~/" for home
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class RecoveryName : public RecoveryTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RecoveryName, BelongsToTheEditedFileAndNeverOverwrites) {
    const NameCase& c = GetParam();
    fs::create_directories("sub");
    fs::create_directories("anderswo/tief");
    for (const std::string& e : c.existing) {
        auto arrow = e.find("->");
        if (arrow == std::string::npos) writeFile(e, "old");
        else fs::create_symlink(e.substr(arrow + 2), e.substr(0, arrow));
    }
    std::string start = c.startFile.starts_with("/") ? (fs::path(work.path()) / c.startFile.substr(1)).string() : c.startFile;
    if (!start.empty()) startWith(start);
    c.work();

    const char* path = writeRecoveryFile();

    ASSERT_NE(path, nullptr);
    bool inHome = c.expected.starts_with("~/");
    fs::path expected = inHome ? home / c.expected.substr(2) : fs::path(work.path()) / c.expected;
    EXPECT_EQ(fs::path(path), expected);
    EXPECT_EQ(readFile(expected.string()), savedBytes());
    for (const std::string& e : c.existing) {
        if (e.find("->") == std::string::npos) {
            EXPECT_EQ(readFile(e), "old") << e;
        }
    }
}

// A file name of `length` bytes: a run of `fill`, then `end`.
std::string nameOf(std::size_t length, const std::string& end, const std::string& fill = "a") {
    std::string name;
    while (name.size() + fill.size() + end.size() <= length) name += fill;
    return name + std::string(length - name.size() - end.size(), 'a') + end;
}

INSTANTIATE_TEST_SUITE_P(Cases, RecoveryName, ::testing::Values(
    NameCase{"NoFileIsKritzlSave", "", drawSomething, {}, "kritzl.save"},
    NameCase{"RelativePathKeepsItsDirectory", "sub/bild.txt", drawSomething, {}, "sub/bild.txt.save"},
    NameCase{"AbsolutePathInAnotherDirectory", "/anderswo/tief/abs.txt", drawSomething, {},
             "anderswo/tief/abs.txt.save"},
    NameCase{"LongNameWithUmlautsIsNotCut", "grüße-zum-fest.txt", drawSomething, {},
             "grüße-zum-fest.txt.save"},
    NameCase{"NumberedWhenTaken", "bild.txt", drawSomething, {"bild.txt.save", "bild.txt.save.1"},
             "bild.txt.save.2"},
    NameCase{"DanglingLinkCountsAsTaken", "", drawSomething, {"kritzl.save->nowhere"}, "kritzl.save.1"},
    NameCase{"HomeWhenTheDirectoryTakesNothing", "gone/b.txt", drawSomething, {"home/b.txt.save"},
             "~/b.txt.save.1"},
    NameCase{"AfterAMergeStillTheEditedFile", "bild.txt", typeThenMerge, {}, "bild.txt.save"},
    NameCase{"AfterAFailedAppendStillTheEditedFile", "bild.txt", failedAppend, {}, "bild.txt.save"},
    NameCase{"AfterASaveUnderANewNameThatFile", "bild.txt", saveUnderNewNameThenDraw, {}, "neu.txt.save"},
    NameCase{"NameOf250BytesIsKeptWhole", nameOf(250, ".txt"), drawSomething, {}, nameOf(250, ".txt") + ".save"},
    NameCase{"NameOf251BytesKeepsItsStart", nameOf(251, ".txt"), drawSomething, {}, nameOf(250, ".tx") + ".save"},
    NameCase{"NameOf255BytesKeepsItsStart", nameOf(255, ".txt"), drawSomething, {}, nameOf(250, "") + ".save"},
    NameCase{"ShortenedFurtherForItsNumber", nameOf(255, ".txt"), drawSomething, {nameOf(250, "") + ".save"},
             nameOf(248, "") + ".save.1"},
    NameCase{"ShortenedInTheHomeDirectory", "gone/" + nameOf(255, ".txt"), drawSomething, {},
             "~/" + nameOf(250, "") + ".save"},
    NameCase{"ShortenedWhereACharacterBegins", "x" + nameOf(254, "", "ä"), drawSomething, {},
             "x" + nameOf(248, "", "ä") + ".save"}),
    caseName);

struct NoWorkCase {
    const char* name;
    std::string startFile;  // created holding "Alt\r\n\r\n"; "" for none
    std::function<void()> steps;
};

void PrintTo(const NoWorkCase& c, std::ostream* os) { *os << c.name; }

class NoRecovery : public RecoveryTest, public ::testing::WithParamInterface<NoWorkCase> {};

TEST_P(NoRecovery, IsWrittenWithoutRealWork) {
    const NoWorkCase& c = GetParam();
    if (!c.startFile.empty()) {
        writeFile(c.startFile, "Alt\r\n\r\n");
        startWith(c.startFile);
    }
    c.steps();

    EXPECT_FALSE(recoverableWork());
    EXPECT_EQ(writeRecoveryFile(), nullptr);
    recoverUnsavedWork();
    for (const std::string& file : filesIn(work.path())) EXPECT_EQ(file.find(".save"), std::string::npos) << file;
}

INSTANTIATE_TEST_SUITE_P(Cases, NoRecovery, ::testing::Values(
    NoWorkCase{"BlankSheetAfterCursorMoves", "", [] {
        keys({down, down, right, esc});
        editorLoop();
    }},
    NoWorkCase{"LoadedFileLeftUnchanged", "alt.txt", [] {
        keys({down, down, down, esc});
        editorLoop();
    }},
    NoWorkCase{"TypingTakenBackAgain", "", [] {
        keys({'a', backspace, esc});
        editorLoop();
    }},
    NoWorkCase{"AfterASave", "", [] {
        drawSomething();
        keys({f10});
        typeName("pic.txt");
        keys({esc});
        fileMenu();
    }},
    NoWorkCase{"AfterASaveAndALoadBackToTheEditor", "alt.txt", [] {
        drawSomething();
        keys({f10});
        typeName("pic.txt");
        keys({f2});
        typeName("pic.txt");
        fileMenu();
        keys({down, esc});
        editorLoop();
    }},
    NoWorkCase{"NewWorksheetAfterALoadedFile", "alt.txt", [] {
        keys({esc, enter, 'n', down, esc});  // "Sichern (J/N)" still asks
        editorLoop();
        fileMenu();
        editorLoop();
    }}),
    caseName);

TEST_F(RecoveryTest, RowsTakenAwayAtTheEndAreWork) {
    writeFile("alt.txt", "Alt\r\n\r\n\r\n");
    startWith("alt.txt");
    worksheet.lastRow = 1;
    EXPECT_TRUE(recoverableWork());
    ASSERT_NE(writeRecoveryFile(), nullptr);
    EXPECT_EQ(readFile("alt.txt.save"), "Alt\r\n\r\n");
}

TEST_F(RecoveryTest, AFileMadeUnderTheChosenNameIsNeverReplaced) {
    startWith("bild.txt");
    drawSomething();
    beforeRecoveryCreate = [](const char* path) {
        if (std::string(path).ends_with(".save")) writeFile(path, "raced");
    };
    const char* path = writeRecoveryFile();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(fs::path(path), fs::path(work.path()) / "bild.txt.save.1");
    EXPECT_EQ(readFile("bild.txt.save"), "raced");
    EXPECT_EQ(readFile("bild.txt.save.1"), savedBytes());
}

TEST_F(RecoveryTest, IsPrivateWhateverTheUmask) {
    for (mode_t mask : {0000u, 0022u, 0077u, 0777u}) {
        mode_t old = umask(mask);
        test::resetProgram();
        drawSomething();
        const char* path = writeRecoveryFile();
        umask(old);
        ASSERT_NE(path, nullptr) << mask;
        struct stat info;
        ASSERT_EQ(stat(path, &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << "umask " << mask;
        fs::remove(path);
    }
}

// A full disk in the file's directory and in the home directory: no half
// picture is left behind to be taken for the whole one.
TEST_F(RecoveryTest, AFailedWriteLeavesNoFile) {
    drawSomething();
    fileOps.write = diskFullWrite;
    EXPECT_EQ(writeRecoveryFile(), nullptr);
    EXPECT_EQ(filesIn(work.path()), std::vector<std::string>{});
}

// kritzl -u: the recovery file is what a save of the run would write, in the
// form of the file being edited, and that of a new file after Enter.
TEST_F(RecoveryTest, OfAUtf8RunIsUtf8TextInTheEditedFilesForm) {
    const std::string bytes = "\xEF\xBB\xBF╔═╗\r\n║•║\r\n";
    writeFile("bild.txt", bytes);
    startWith("bild.txt", utf8Text);
    ASSERT_TRUE(fileRun.form.byteOrderMark);
    setSheetText(2, 1, "♪→");
    worksheet.lastRow = 2;
    ASSERT_NE(writeRecoveryFile(), nullptr);
    const std::string recovered = readFile("bild.txt.save");

    editor.savedFlag = true;
    keys({enter});
    fileMenu();
    setSheetText(0, 0, "☺");
    ASSERT_NE(writeRecoveryFile(), nullptr);
    const std::string ofNewFile = readFile("kritzl.save");
    EXPECT_EQ(recovered, "\xEF\xBB\xBF╔═╗\r\n║•║\r\n ♪→\r\n");
    EXPECT_EQ(ofNewFile, "☺\n");
}

}  // namespace
}  // namespace kritzl
