// The built kritzl losing no work: a crash signal gives the terminal back,
// writes exactly what a save would have written, and still dies of its
// signal; nothing is written without work; the small-window notice shows
// the size it needs in any window down to 20 x 5.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

// Typed text, Enter, and a double line drawn with the F4 pen.
bool doWork(TerminalSession& s) {
    if (!startsEditor(s)) return false;
    s.type("Hallo");
    s.key(VTERM_KEY_ENTER);
    s.key(VTERM_KEY_FUNCTION(4));
    s.key(VTERM_KEY_RIGHT);
    s.key(VTERM_KEY_RIGHT);
    return s.waitForText(4, "01 02", 73);
}

// The same work saved through the file menu, for the bytes a save writes.
std::string savedWork() {
    TempDir dir;
    TerminalSession s({}, dir.path());
    EXPECT_TRUE(doWork(s)) << s.dump();
    s.escape();
    EXPECT_TRUE(showsFileMenu(s)) << s.dump();
    EXPECT_TRUE(saveAs(s, "ref.txt")) << s.dump();
    return dir.read("ref.txt");
}

// The rows joined, so that a line wrapped at the right margin reads whole.
std::string screenText(const TerminalSession& s, int rows) {
    std::string screen;
    for (int r = 0; r < rows; ++r) screen += s.row(r);
    return screen;
}

mode_t modeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class Crash : public ::testing::TestWithParam<int> {};

TEST_P(Crash, KeepsTheWorkAndDiesOfItsSignal) {
    static const std::string saved = savedWork();
    ASSERT_FALSE(saved.empty());
    const int sig = GetParam();
    TempDir dir;
    dir.write("bild.txt", "");
    dir.write("bild.txt.save", "old");
    TerminalSession s({"bild.txt"}, dir.path());
    ASSERT_TRUE(doWork(s)) << s.dump();
    s.signal(sig);
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    EXPECT_EQ(s.exitCode(), 128 + sig);
    EXPECT_FALSE(s.altScreen());
    EXPECT_TRUE(s.cursorVisible());
    EXPECT_EQ(dir.read("bild.txt.save.1"), saved);
    EXPECT_EQ(dir.read("bild.txt.save"), "old");
    EXPECT_EQ(modeOf(dir.path() + "/bild.txt.save.1"), 0600u);
    const std::string line = "kritzl: das ungesicherte Arbeitsblatt steht in " + dir.path() + "/bild.txt.save.1";
    EXPECT_NE(screenText(s, 25).find(line), std::string::npos) << s.dump();
}

INSTANTIATE_TEST_SUITE_P(Signals, Crash, ::testing::Values(SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// The recovery files in the directory, by name.
std::vector<std::string> recoveryFiles(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".save") != std::string::npos)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct TwoSignalsCase {
    const char* name;
    int first, second;
    int gapUs;  // between them; 0 sends them together
};

void PrintTo(const TwoSignalsCase& c, std::ostream* os) { *os << c.name; }

class TwoSignals : public ::testing::TestWithParam<TwoSignalsCase> {};

// Whichever comes first ends the program and the other changes nothing:
// the terminal given back, the work in one file. A crash first is the
// death; an end first may still be overtaken by the crash before it has
// begun, so either signal may be the one it dies of. Sent together, the
// kernel hands a fault signal over first and otherwise the lower number.
// Several rounds, since the gap falls differently into the program's work.
TEST_P(TwoSignals, EndTheProgramOnceWithTheTerminalBackAndOneFile) {
    static const std::string saved = savedWork();
    ASSERT_FALSE(saved.empty());
    const TwoSignalsCase& c = GetParam();
    const bool crashFirst = c.first == SIGSEGV || c.first == SIGABRT;
    for (int round = 0; round < 5; ++round) {
        TempDir dir;
        dir.write("bild.txt", "");
        TerminalSession s({"bild.txt"}, dir.path());
        ASSERT_TRUE(doWork(s)) << s.dump();
        s.signal(c.first);
        if (c.gapUs > 0) usleep(static_cast<useconds_t>(c.gapUs));
        s.signal(c.second);
        ASSERT_TRUE(s.waitForExit()) << s.dump();
        if (crashFirst)
            EXPECT_EQ(s.exitCode(), 128 + c.first) << "round " << round;
        else
            EXPECT_TRUE(s.exitCode() == 128 + c.first || s.exitCode() == 128 + c.second)
                << "round " << round << " status " << s.exitCode();
        EXPECT_FALSE(s.altScreen()) << "round " << round;
        EXPECT_TRUE(s.cursorVisible()) << "round " << round;
        EXPECT_EQ(recoveryFiles(dir), std::vector<std::string>{"bild.txt.save"}) << "round " << round;
        EXPECT_EQ(dir.read("bild.txt.save"), saved) << "round " << round;
        const std::string line = "kritzl: das ungesicherte Arbeitsblatt steht in " + dir.path() + "/bild.txt.save";
        EXPECT_NE(screenText(s, 25).find(line), std::string::npos) << s.dump();
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoSignals, ::testing::Values(
    TwoSignalsCase{"CrashAndTerminationTogether", SIGSEGV, SIGTERM, 0},
    TwoSignalsCase{"CrashThenTerminationAMillisecondLater", SIGSEGV, SIGTERM, 1000},
    TwoSignalsCase{"HangupAndAbortTogether", SIGHUP, SIGABRT, 0},
    TwoSignalsCase{"TerminationThenCrashAMillisecondLater", SIGTERM, SIGSEGV, 1000},
    TwoSignalsCase{"HangupThenAbortAMillisecondLater", SIGHUP, SIGABRT, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoWorkCase {
    const char* name;
    int sig;
    bool loadedFile;  // kritzl alt.txt, a file with a picture; else a blank sheet
};

void PrintTo(const NoWorkCase& c, std::ostream* os) { *os << c.name; }

class NoWork : public ::testing::TestWithParam<NoWorkCase> {};

// Cursor moves only, on a blank sheet or a loaded file.
TEST_P(NoWork, WritesNothing) {
    const NoWorkCase& c = GetParam();
    TempDir dir;
    if (c.loadedFile) dir.write("alt.txt", "Alt\r\n");
    TerminalSession s(c.loadedFile ? std::vector<std::string>{"alt.txt"} : std::vector<std::string>{}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    s.key(VTERM_KEY_DOWN);
    s.key(VTERM_KEY_DOWN);
    ASSERT_TRUE(s.waitForText(4, "02 00", 73)) << s.dump();
    s.signal(c.sig);
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    EXPECT_EQ(s.exitCode(), 128 + c.sig);
    EXPECT_FALSE(s.altScreen());
    EXPECT_EQ(dir.read(c.loadedFile ? "alt.txt.save" : "kritzl.save"), "");
    EXPECT_EQ(screenText(s, 25).find("kritzl:"), std::string::npos) << s.dump();
}

INSTANTIATE_TEST_SUITE_P(Cases, NoWork, ::testing::Values(
    NoWorkCase{"BlankSheetCrash", SIGSEGV, false},
    NoWorkCase{"BlankSheetTerminated", SIGTERM, false},
    NoWorkCase{"LoadedFileCrash", SIGABRT, true},
    NoWorkCase{"LoadedFileHangup", SIGHUP, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each row within the window, and the words read as one sentence again.
::testing::AssertionResult showsNotice(const TerminalSession& s, int rows, int cols) {
    std::string sentence;
    for (int r = 0; r < rows; ++r) {
        std::string row = s.row(r);
        row.erase(row.find_last_not_of(' ') + 1);
        if (!row.empty()) sentence += (sentence.empty() ? "" : " ") + row;
    }
    if (sentence != "Das Fenster ist zu klein: kritzl braucht mindestens 80 x 24 Zeichen.")
        return ::testing::AssertionFailure() << "reads \"" << sentence << "\" at " << cols << " x " << rows;
    return ::testing::AssertionSuccess();
}

TEST(SmallWindow, NoticeWrapsSoThatTheNeededSizeShows) {
    TempDir dir;
    TerminalSession s({}, dir.path());
    ASSERT_TRUE(startsEditor(s)) << s.dump();
    for (auto [rows, cols] : {std::pair{10, 40}, std::pair{5, 20}, std::pair{23, 80}}) {
        s.resize(rows, cols);
        ASSERT_TRUE(s.waitFor([&] { return s.row(0).starts_with("Das Fenster"); })) << s.dump();
        s.settle();
        EXPECT_TRUE(showsNotice(s, rows, cols)) << s.dump();
    }
    s.resize(24, 80);
    EXPECT_TRUE(startsEditor(s)) << s.dump();
    s.resize(25, 80);
    EXPECT_TRUE(startsEditor(s)) << s.dump();
}

}  // namespace
}  // namespace kritzl::e2e
