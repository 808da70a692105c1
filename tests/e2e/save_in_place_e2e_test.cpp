// Saving back to the file named on the command line through the real
// program: Alt+S as a terminal sends it (ESC s), and the file-name list
// that shows the file first, with the directory's long names shortened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

const std::string edited = "docs/architektur-diagramm.txt";
constexpr const char* altS = "\033s";

struct RunCase {
    const char* what;
    std::vector<std::string> options;
    std::string before, after;  // the file's bytes
};

class SaveInPlaceE2E : public ::testing::TestWithParam<RunCase> {};

TEST_P(SaveInPlaceE2E, AltSWritesTheFileInItsFormAndStaysInTheEditor) {
    const RunCase& c = GetParam();
    TempDir dir;
    std::filesystem::create_directory(dir.file("docs"));
    dir.write(edited, c.before);
    std::vector<std::string> args = c.options;
    args.push_back(edited);
    TerminalSession s(args, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.type("X");
    ASSERT_TRUE(s.waitForText(4, "00 01", 73)) << s.dump();
    s.send(altS);
    ASSERT_TRUE(s.waitFor([&] { return dir.read(edited) == c.after; })) << dir.read(edited);
    s.type("Y");
    EXPECT_TRUE(s.waitForText(4, "00 02", 73)) << "still in the editor" << s.dump();
    EXPECT_TRUE(s.waitFor([&] { return s.row(5).starts_with("XY"); })) << s.dump();
    EXPECT_FALSE(std::filesystem::exists(dir.file("architektur-"))) << "no file of a cut name";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SaveInPlaceE2E,
    ::testing::Values(RunCase{"CodePage437", {}, "ab\r\n\xC9\xCD\xBB\r\n", "Xb\r\n\xC9\xCD\xBB\r\n"},
                      RunCase{"Utf8", {"-u"}, "\xEF\xBB\xBF┌─┐\r\n└─┘\r\n", "\xEF\xBB\xBFX─┐\r\n└─┘\r\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FileListE2E, ShowsTheEditedFileFirstAndTheDirectoryByNameAndSavesBackToIt) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("docs"));
    dir.write(edited, "ab\r\n");
    for (const char* name : {"zeta.txt", "ein-sehr-langer-dateiname.txt", "alpha.txt"}) dir.write(name, "x");
    TerminalSession s({edited}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.type("X");
    ASSERT_TRUE(s.waitForText(4, "00 01", 73)) << s.dump();
    s.escape();
    ASSERT_TRUE(showsFileMenu(s)) << s.dump();
    s.key(VTERM_KEY_FUNCTION(10));
    ASSERT_TRUE(s.waitForText(5, "╔═════════════╗", 65)) << s.dump();
    const char* listed[] = {"docs/a»mm.txt", "alpha.txt    ", "ein-se»me.txt", "zeta.txt     ", "             "};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(s.text(6 + row, 66, 78), listed[row]) << s.dump();
    s.key(VTERM_KEY_ENTER);  // the edited file, which exists: the question
    ASSERT_TRUE(s.waitForText(10, "      Überschreiben?", 49)) << s.dump();
    s.type("J");
    ASSERT_TRUE(s.waitFor([&] { return dir.read(edited) == "Xb\r\n"; })) << dir.read(edited);
    s.escape();  // saved: the program ends without asking
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    EXPECT_EQ(s.exitCode(), 0);
}

}  // namespace
}  // namespace kritzl::e2e
