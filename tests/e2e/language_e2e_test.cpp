// The built kritzl in the user's language: English screens, answers and
// --help where the environment asks for English, and everywhere else the
// German screens and bytes exactly as without any language set.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "command_run.h"
#include "terminal_session.h"

namespace kritzl::e2e {
namespace {

const Environment englishLocale = {{"LANG", "en_US.UTF-8"}};

SessionOptions speaking(const Environment& environment) {
    SessionOptions options;
    options.environment = environment;
    return options;
}

TEST(LanguageE2E, EnglishLocaleShowsTheEnglishMenuAndTakesYesAsY) {
    TempDir dir;
    dir.write("pic.txt", "old\r\n");
    TerminalSession s({}, dir.path(), speaking(englishLocale));
    ASSERT_TRUE(s.waitForText(1, "On/Off F10", 1)) << s.dump();
    EXPECT_EQ(s.row(1), "║On/Off F10      ─ F2      ═ F4      ▄ F6      Repeat F8             Help   F1 ║");
    EXPECT_EQ(s.row(3), "║Mark blocks     AltF10    Tab stops/merge       CtrlF10             Quit  ESC ║");
    s.type("Hello");
    s.key(VTERM_KEY_FUNCTION(10));
    ASSERT_TRUE(s.waitForText(4, "[ ]Drawing═", 2)) << s.dump();

    s.escape();
    ASSERT_TRUE(s.waitForText(1, "Save to file:                  F10", 1)) << s.dump();
    s.key(VTERM_KEY_FUNCTION(10));
    ASSERT_TRUE(s.waitForText(5, "╔═════════════╗", 65)) << s.dump();
    s.type("pic.txt");
    ASSERT_TRUE(s.waitForText(10, " File name: pic.txt", 49)) << s.dump();
    s.key(VTERM_KEY_ENTER);
    ASSERT_TRUE(s.waitForText(10, "          Overwrite? (Y/N)    ", 49)) << s.dump();
    EXPECT_EQ(s.text(8, 49, 78), "  * File exists already *     ");
    s.type("y");
    ASSERT_TRUE(s.waitFor([&] { return s.text(10, 59, 68) != "Overwrite?"; })) << s.dump();
    s.escape();
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    EXPECT_EQ(dir.read("pic.txt"), "Hello\r\n");
}

// Outside the screens as well: the notice of a terminal too small, and the
// report of the work rescued at an end from outside.
TEST(LanguageE2E, SmallTerminalNoticeAndRescueReportAreEnglish) {
    TempDir dir;
    SessionOptions options = speaking(englishLocale);
    options.rows = 20;
    TerminalSession s({"pic.txt"}, dir.path(), options);
    ASSERT_TRUE(s.waitForText(0, "The window is too small: kritzl needs at least 80 x 24 characters.", 0)) << s.dump();
    s.resize(25, 80);
    ASSERT_TRUE(s.waitForText(1, "On/Off F10", 1)) << s.dump();
    s.type("Hello");
    ASSERT_TRUE(s.waitForText(5, "Hello", 0)) << s.dump();
    s.signal(SIGTERM);
    ASSERT_TRUE(s.waitForExit()) << s.dump();
    std::string shown;
    for (int r = 0; r < 25; ++r) shown += s.row(r);
    const std::string report = "kritzl: the unsaved worksheet is in " + dir.path() + "/pic.txt.save";
    EXPECT_NE(shown.find(report), std::string::npos) << s.dump();
    EXPECT_EQ(dir.read("pic.txt.save"), "Hello\r\n");
}

// Which language an environment gets, told by the first line of --help.
struct LanguageCase {
    const char* name;
    Environment settings;
    bool english;
};

void PrintTo(const LanguageCase& e, std::ostream* os) { *os << e.name; }

const LanguageCase environments[] = {
    {"EnglishLocale", {{"LANG", "en_US.UTF-8"}}, true},
    {"LanguageOverCUtf8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, true},
    {"LcMessagesEnglish", {{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, true},
    {"EnglishLocaleNotMade", {{"LANG", "en_ZA.UTF-8"}}, true},
    {"LanguageListPassingOverFrench", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:en"}}, true},
    {"ForcedEnglish", {{"LANG", "C"}, {"KRITZL_LANGUAGE", "en"}}, true},
    {"ForcedGerman", {{"LANG", "en_US.UTF-8"}, {"KRITZL_LANGUAGE", "de"}}, false},
    {"CLocale", {{"LANG", "C"}}, false},
    {"PosixLocale", {{"LANG", "POSIX"}}, false},
    {"CUtf8", {{"LANG", "C.UTF-8"}}, false},
    {"GermanLocale", {{"LANG", "de_DE.UTF-8"}}, false},
    {"FrenchWithoutCatalog", {{"LANG", "fr_FR.UTF-8"}}, false},
    {"LcAllCOverEnglish", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, false},
    {"LanguageIgnoredInC", {{"LANG", "C"}, {"LANGUAGE", "en"}}, false},
};

class Languages : public ::testing::TestWithParam<LanguageCase> {};

// German is the program's own text, byte for byte; English is the catalog's,
// for --help and for the refusal of a wrong option alike.
TEST_P(Languages, AreChosenAsGettextChoosesThem) {
    const LanguageCase& e = GetParam();
    TempDir dir;
    const Outcome help = runKritzl(dir, {"--help"}, "", e.settings);
    const Outcome bogus = runKritzl(dir, {"--bogus"}, "", e.settings);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(bogus.status, 2);
    if (e.english) {
        EXPECT_TRUE(help.out.starts_with("Usage: kritzl [-u] [--mouse | --no-mouse] [--no-clipboard] [FILE]\n")) << help.out;
        EXPECT_NE(help.out.find("KRITZL_LANGUAGE=de or KRITZL_LANGUAGE=en"), std::string::npos) << help.out;
        EXPECT_EQ(bogus.err, "kritzl: unknown option \"--bogus\"\n"
                             "Usage: kritzl [-u] [--mouse | --no-mouse] [--no-clipboard] [FILE]   (all options: kritzl --help)\n");
    } else {
        EXPECT_EQ(help.out, runKritzl(dir, {"--help"}).out);
        EXPECT_EQ(bogus.err, runKritzl(dir, {"--bogus"}).err);
        EXPECT_TRUE(help.out.starts_with("Aufruf: kritzl [-u] [--mouse | --no-mouse] [--no-clipboard] [DATEI]\n")) << help.out;
    }
}

INSTANTIATE_TEST_SUITE_P(LanguageE2E, Languages, ::testing::ValuesIn(environments),
                         [](const auto& info) { return std::string(info.param.name); });

// What a user sees on the way through every screen: each screen's rows, its
// inverse cells, and every byte the program wrote to the terminal.
struct Walk {
    std::vector<std::string> screens;
    std::string bytes;
};

std::string screenOf(const TerminalSession& s) {
    std::string screen;
    for (int r = 0; r < 25; ++r) {
        screen += s.row(r) + "\n";
        for (int c = 0; c < 80; ++c) screen += s.inverse(r, c) ? '#' : '.';
        screen += "\n";
    }
    return screen;
}

Walk walkThroughTheScreens(const Environment& environment) {
    TempDir dir;
    TerminalSession s({"missing.txt"}, dir.path(), speaking(environment));
    Walk walk;
    auto shown = [&] {
        s.settle(100);
        walk.screens.push_back(screenOf(s));
    };
    auto press = [&](int key, int mod = VTERM_MOD_NONE) {
        s.key(key, mod);
        shown();
    };
    auto escape = [&] {
        s.escape();
        shown();
    };
    if (!s.waitForText(4, "00 00", 73)) return walk;
    shown();
    s.type("ab\r");
    press(VTERM_KEY_INS);
    press(VTERM_KEY_FUNCTION(4));
    press(VTERM_KEY_RIGHT);
    press(VTERM_KEY_FUNCTION(1));   // the editor's help, both pages
    press(VTERM_KEY_FUNCTION(1));
    escape();
    press(VTERM_KEY_FUNCTION(10), VTERM_MOD_ALT);  // the block screen and its help
    press(VTERM_KEY_FUNCTION(1));
    escape();
    escape();
    press(VTERM_KEY_FUNCTION(10), VTERM_MOD_CTRL);  // the tab screen and its help
    press(VTERM_KEY_FUNCTION(1));
    escape();
    escape();
    escape();                         // the file menu and its help
    press(VTERM_KEY_FUNCTION(1));
    escape();
    press(VTERM_KEY_FUNCTION(2));     // the name prompt, a missing file
    s.type("none.txt");
    press(VTERM_KEY_ENTER);
    press(VTERM_KEY_ENTER);
    escape();                         // the question before the unsaved worksheet goes
    s.type("n");
    s.waitForExit();
    walk.bytes = s.written();
    return walk;
}

class GermanScreens : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(GermanScreens, AreTheScreensOfARunWithoutLanguageByteForByte) {
    static const Walk german = walkThroughTheScreens({});
    ASSERT_EQ(german.screens.size(), 22u);
    ASSERT_NE(german.screens[0].find("║An/Aus F10"), std::string::npos) << german.screens[0];
    ASSERT_NE(german.screens[21].find("*** Datei nicht gesichert ***"), std::string::npos) << german.screens[21];
    const Walk walk = walkThroughTheScreens(GetParam().settings);
    ASSERT_EQ(walk.screens.size(), german.screens.size());
    for (std::size_t i = 0; i < walk.screens.size(); ++i) EXPECT_EQ(walk.screens[i], german.screens[i]) << "screen " << i;
    EXPECT_EQ(walk.bytes, german.bytes);
}

const LanguageCase germanEnvironments[] = {
    {"CUtf8", {{"LANG", "C.UTF-8"}}, false},
    {"GermanLocale", {{"LANG", "de_DE.UTF-8"}}, false},
};

INSTANTIATE_TEST_SUITE_P(LanguageE2E, GermanScreens, ::testing::ValuesIn(germanEnvironments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kritzl::e2e
