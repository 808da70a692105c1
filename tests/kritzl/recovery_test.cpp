// The recovery file: its name beside the edited file, the numbers that keep
// it from overwriting anything, the home directory as the last resort, and
// nothing written for a saved or a blank worksheet.
#include "recovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "named_cases.h"
#include "scripted_display.h"
#include "sheet.h"

namespace kritzl {
namespace {

using namespace kritzl::test;
namespace fs = std::filesystem;

// A home directory of the test's own, so that no real one is written to.
class RecoveryTest : public KritzlTest {
protected:
    TempDir work{TempDir::enter};
    fs::path home = fs::path(work.path()) / "home";
    std::string previousHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    void SetUp() override {
        KritzlTest::SetUp();
        fs::create_directory(home);
        setenv("HOME", home.c_str(), 1);
    }
    void TearDown() override {
        setenv("HOME", previousHome.c_str(), 1);
        KritzlTest::TearDown();
    }
    // Two rows of work with a blank row between them.
    static void drawSomething() {
        worksheet.sheet[0][0] = 'H';
        worksheet.sheet[0][1] = 0xCD;  // ═
        worksheet.sheet[2][3] = 'x';
        worksheet.lastRow = 2;
    }
    static std::vector<std::string> filesIn(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            if (!entry.is_directory()) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

const std::string drawnBytes = "H\xCD\r\n\r\n   x\r\n";

struct NameCase {
    const char* name;
    const char* fileName;
    std::vector<std::string> existing;  // files (or with "->" a dangling link) already there
    std::string expected;               // relative to the work directory; "~/" for home
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class RecoveryName : public RecoveryTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RecoveryName, IsBesideTheFileAndNeverOverwrites) {
    const NameCase& c = GetParam();
    std::snprintf(editor.fileName, sizeof editor.fileName, "%s", c.fileName);
    fs::create_directory("sub");
    for (const std::string& e : c.existing) {
        auto arrow = e.find("->");
        if (arrow == std::string::npos) writeFile(e, "old");
        else fs::create_symlink(e.substr(arrow + 2), e.substr(0, arrow));
    }
    drawSomething();

    std::string path = writeRecoveryFile(worksheet);

    bool inHome = c.expected.starts_with("~/");
    fs::path expected = inHome ? home / c.expected.substr(2) : fs::path(c.expected);
    EXPECT_EQ(fs::path(path), expected);
    EXPECT_EQ(readFile(expected.string()), drawnBytes);
    for (const std::string& e : c.existing) {
        if (e.find("->") == std::string::npos) {
            EXPECT_EQ(readFile(e), "old") << e;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecoveryName, ::testing::Values(
    NameCase{"NoNameIsKritzlSave", "", {}, "kritzl.save"},
    NameCase{"BesideTheNamedFile", "bild.txt", {"bild.txt"}, "bild.txt.save"},
    NameCase{"InTheNamedFilesDirectory", "sub/b.txt", {}, "sub/b.txt.save"},
    NameCase{"NumberedWhenTaken", "bild.txt", {"bild.txt.save"}, "bild.txt.save.1"},
    NameCase{"NextFreeNumber", "", {"kritzl.save", "kritzl.save.1"}, "kritzl.save.2"},
    NameCase{"DanglingLinkCountsAsTaken", "", {"kritzl.save->nowhere"}, "kritzl.save.1"},
    NameCase{"HomeWhenTheDirectoryTakesNothing", "gone/b.txt", {}, "~/b.txt.save"}),
    caseName);

TEST_F(RecoveryTest, HomeNamesAreNumberedToo) {
    std::snprintf(editor.fileName, sizeof editor.fileName, "%s", "gone/b.txt");
    writeFile((home / "b.txt.save").string(), "old");
    drawSomething();
    EXPECT_EQ(writeRecoveryFile(worksheet), (home / "b.txt.save.1").string());
    EXPECT_EQ(readFile((home / "b.txt.save").string()), "old");
}

TEST_F(RecoveryTest, NothingIsWrittenWithoutUnsavedWork) {
    std::snprintf(editor.fileName, sizeof editor.fileName, "%s", "bild.txt");
    EXPECT_EQ(writeRecoveryFile(worksheet), "") << "blank sheet";
    drawSomething();
    editor.savedFlag = true;
    EXPECT_EQ(writeRecoveryFile(worksheet), "") << "saved sheet";
    recoverUnsavedWork();
    EXPECT_EQ(filesIn(work.path()), std::vector<std::string>{});
    EXPECT_EQ(filesIn(home), std::vector<std::string>{});
}

TEST_F(RecoveryTest, AFirstRowAloneIsUnsavedWork) {
    worksheet.sheet[0][79] = '!';
    ASSERT_EQ(writeRecoveryFile(worksheet), "kritzl.save");
    EXPECT_EQ(readFile("kritzl.save"), std::string(79, ' ') + "!\r\n");
}

}  // namespace
}  // namespace kritzl
