// The built kritzl as a command: UTF-8 text in and out of picture files,
// the options that need no terminal, and the terminals it refuses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "command_run.h"
#include "png_decode.h"
#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

const std::string boxText =
    "┌────────┐\n"
    "│ Größe ☺│\n"
    "│\t ▓▒░  │\n"
    "└────────┘\n";
const std::string boxShown[] = {
    "┌────────┐",
    "│ Größe ☺│",
    "│        ▓▒░  │",
    "└────────┘",
};

// A shell line in `dir` under `ulimit -v 200000`, $KRITZL the built kritzl.
Outcome runUnderMemoryLimit(const TempDir& dir, const std::string& line) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{200000 * 1024, 200000 * 1024};
        if (chdir(dir.path().c_str()) != 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        setenv("KRITZL", KRITZL_BINARY, 1);
        execl("/bin/sh", "sh", "-c", (line + " >.stdout 2>.stderr").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return collect(child, dir);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;  // its shadow memory alone is far beyond any address-space limit
#else
constexpr bool addressSanitizer = false;
#endif

// Memory that does not grow with the input: a gigabyte line and an endless
// stream of NUL bytes end in the one-line refusal within 200 MB.
TEST(ConvertE2E, HugeInputIsRefusedWithinBoundedMemory) {
    if (addressSanitizer) GTEST_SKIP() << "no address-space limit under AddressSanitizer";
    const struct {
        const char* line;
        std::string message;
    } cases[] = {
        {"head -c 1000000000 /dev/zero | tr '\\0' x | \"$KRITZL\" --from-utf8 -",
         "kritzl: Standardeingabe, Zeile 1, Spalte 81: breiter als 80 Spalten: U+0078 „x“\n"},
        {"\"$KRITZL\" --from-utf8 - </dev/zero", "kritzl: Standardeingabe, Zeile 1, Spalte 1: Steuerzeichen U+0000\n"},
        {"yes '' | \"$KRITZL\" --from-utf8 -", "kritzl: Standardeingabe, Zeile 73, Spalte 1: mehr als 72 Zeilen (max. 1 Seite)\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const Outcome run = runUnderMemoryLimit(dir, c.line);
        EXPECT_EQ(run.err, c.message) << c.line;
        EXPECT_EQ(run.out, "") << c.line;
        EXPECT_EQ(run.status, 1) << c.line << ": a pipeline's status is its last command's";
    }
}

const std::string refusedPicture = "┌──┐\n│♪☃│\n└──┘\n";

// kritzl -u with a file that is no such picture: one line, exit 1, and the
// terminal as it was, the file as it was.
TEST(ConvertE2E, Utf8StartRefusesAFileThatIsNoPicture) {
    TempDir dir;
    const std::string path = dir.write("bild.txt", refusedPicture);
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    TerminalSession s({"-u", "bild.txt"}, dir.path());
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    s.settle(100);
    EXPECT_EQ(s.exitCode(), 1);
    const std::string message = "kritzl: bild.txt, Zeile 2, Spalte 3: U+2603 „☃“ fehlt in Codepage 437";
    EXPECT_EQ(s.text(0, 0, 79).substr(0, message.size()), message) << s.dump();
    for (int r = 1; r < 25; ++r) EXPECT_EQ(s.row(r), std::string(80, ' ')) << s.dump();
    EXPECT_FALSE(s.altScreen());
    EXPECT_TRUE(s.cursorVisible());
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(dir.read("bild.txt"), refusedPicture);
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

// The file read before the terminal was taken is the one the editor shows,
// the glyphs a sheet file cannot hold included; a missing file starts empty.
TEST(ConvertE2E, Utf8StartShowsTheFileInTheEditor) {
    TempDir dir;
    dir.write("bild.txt", "\xEF\xBB\xBF╔══╗\r\n║•♪║\r\n╚→←╝\r\n");
    TerminalSession s({"--utf8", "bild.txt"}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    ASSERT_TRUE(s.waitForText(5, "╔══╗", 0)) << s.dump();
    EXPECT_EQ(s.row(6), "║•♪║" + std::string(76, ' ')) << s.dump();
    EXPECT_EQ(s.row(7), "╚→←╝" + std::string(76, ' ')) << s.dump();

    TerminalSession missing({"-u", "neu.txt"}, dir.path());
    ASSERT_TRUE(startsEditor(missing)) << missing.dump();
    EXPECT_TRUE(missing.waitForText(5, "*** Datei nicht vorhanden ***")) << missing.dump();
}

TEST(ConvertE2E, ImportedBoxShowsInTheEditor) {
    TempDir dir;
    dir.write("box.utf8", boxText);
    const Outcome run = runKritzl(dir, {"--from-utf8", "box.utf8", "-o", "box.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.read("box.txt").substr(0, 12), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF\r\n");

    TerminalSession s({"box.txt"}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    ASSERT_TRUE(s.waitForText(5, boxShown[0], 0)) << s.dump();
    for (int i = 0; i < 4; ++i) {
        const std::string expected = boxShown[i] + std::string(80 - (i == 2 ? 15 : 10), ' ');
        EXPECT_EQ(s.row(5 + i), expected) << s.dump();
    }
    EXPECT_EQ(s.row(9), std::string(80, ' '));
}

TEST(ConvertE2E, PictureSavedInTheEditorExportsAsItShowed) {
    TempDir dir;
    std::vector<std::string> shown;
    {
        TerminalSession s({}, dir.path());
        ASSERT_TRUE(startsEditor(s)) << s.dump();
        s.type("Plan");
        s.key(VTERM_KEY_DOWN);
        s.key(VTERM_KEY_FUNCTION(4));  // the double-line pen: a corner where it turns
        for (int i = 0; i < 4; ++i) s.key(VTERM_KEY_RIGHT);
        for (int i = 0; i < 2; ++i) s.key(VTERM_KEY_DOWN);
        s.key(VTERM_KEY_FUNCTION(10));  // pen off
        ASSERT_TRUE(s.waitFor([&] { return s.row(6).find("╗") != std::string::npos; })) << s.dump();
        ASSERT_TRUE(s.waitForText(4, "03 08", 73)) << s.dump();  // the last step drawn
        for (int r = 5; r < 9; ++r) shown.push_back(s.row(r));
        s.escape();
        ASSERT_TRUE(showsFileMenu(s)) << s.dump();
        ASSERT_TRUE(saveAs(s, "plan.txt")) << s.dump();
        s.escape();
        ASSERT_TRUE(s.waitForExit()) << s.dump();
    }
    const Outcome run = runKritzl(dir, {"--to-utf8", "plan.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string expected;  // rows 0..3: the cursor ended on row 3
    for (const std::string& row : shown) expected += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_NE(run.out.find("╗"), std::string::npos) << run.out;

    const Outcome back = runKritzl(dir, {"--from-utf8", "-"}, run.out);
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.out, dir.read("plan.txt")) << "the round trip gives the saved bytes back";
}

// The images from the built program: standard input to standard output
// with the GNU option forms, the same PNG bytes on a second run.
TEST(ConvertE2E, ImagesOfAPictureFromStandardInput) {
    TempDir dir;
    const std::string sheet = "\xC9\xCD\xBB\r\n\xC8\xCD\xBC  Plan\r\n";  // ╔═╗ / ╚═╝  Plan
    const Outcome png = runKritzl(dir, {"--to-png=-", "--scale=2", "--col=paper", "-o", "-"}, sheet);
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(png.err, "");
    const test::DecodedPng image = test::decodePng(png.out);
    ASSERT_TRUE(image.ok);
    EXPECT_EQ(image.width, 9 * 8 * 2);
    EXPECT_EQ(image.height, 2 * 16 * 2);
    EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(runKritzl(dir, {"--to-png", "-", "--scale", "2", "--colors", "paper"}, sheet).out, png.out);

    const Outcome svg = runKritzl(dir, {"--to-svg", "-", "-o", "plan.svg"}, sheet);
    ASSERT_EQ(svg.status, 0) << svg.err;
    EXPECT_EQ(svg.out, "");
    EXPECT_NE(dir.read("plan.svg").find("<text x=\"55\" y=\"35\">P</text>"), std::string::npos) << dir.read("plan.svg");

    const Outcome prefixed = runKritzl(dir, {"--to-ascii", "-", "--prefix", "# "}, sheet);
    EXPECT_EQ(prefixed.out, "# +=+\n# +=+  Plan\n");
    const Outcome refused = runKritzl(dir, {"--to-svg", "-", "--prefix", "# "}, sheet);
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.starts_with("kritzl: --prefix nur mit --to-utf8 oder --to-ascii\n")) << refused.err;
}

TEST(ConvertE2E, OptionsAnswerWithoutATerminal) {
    TempDir dir;
    const Outcome help = runKritzl(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Aufruf: kritzl [-u] [--mouse | --no-mouse] [--no-clipboard] [DATEI]\n")) << help.out;
    const Outcome version = runKritzl(dir, {"-V"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("kritzl ")) << version.out;
    const Outcome bogus = runKritzl(dir, {"--bogus"});
    EXPECT_EQ(bogus.status, 2);
    EXPECT_EQ(bogus.out, "");
    EXPECT_TRUE(bogus.err.starts_with("kritzl: unbekannte Option „--bogus“\nAufruf: ")) << bogus.err;
    const Outcome noTerminal = runKritzl(dir, {"bild.txt"});
    EXPECT_EQ(noTerminal.status, 1);
    EXPECT_EQ(noTerminal.out, "");
    EXPECT_EQ(noTerminal.err, "kritzl: braucht ein Terminal als Standardeingabe und -ausgabe\n");
}

// Each refusal is one line on the terminal, and nothing else reached it: no
// alternate screen, no cleared screen, the cursor where the line left it.
TEST(ConvertE2E, TerminalsThatCannotRunTheEditorAreRefusedUntouched) {
    const struct {
        const char* term;
        std::string message;
    } cases[] = {
        {"", "kritzl: TERM ist nicht gesetzt, der Terminaltyp ist unbekannt"},
        {"no-such-terminal", "kritzl: Terminaltyp „no-such-terminal“ ist in terminfo nicht bekannt"},
        {"dumb", "kritzl: Terminal „dumb“ kann den Cursor nicht frei setzen"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SessionOptions options;
        options.term = c.term;
        TerminalSession s({"bild.txt"}, dir.path(), options);
        ASSERT_TRUE(s.waitForExit()) << s.dump();
        EXPECT_EQ(s.exitCode(), 1) << c.term;
        EXPECT_EQ(s.text(0, 0, 79).substr(0, c.message.size()), c.message) << s.dump();
        for (int r = 1; r < 25; ++r) EXPECT_EQ(s.row(r), std::string(80, ' ')) << c.term << s.dump();
        EXPECT_FALSE(s.altScreen()) << c.term;
        EXPECT_TRUE(s.cursorVisible()) << c.term;
        EXPECT_EQ(s.cursorRow(), 1) << c.term;
        EXPECT_EQ(s.cursorCol(), 0) << c.term;
    }
}

}  // namespace
}  // namespace kritzl::e2e
