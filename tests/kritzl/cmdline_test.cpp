// The command line: argument lists to what the program does, its exit
// status and what it says on standard output and standard error.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline.h"
#include "file_test_support.h"
#include "named_cases.h"
#include "version.h"

namespace kritzl {
namespace {

using namespace kritzl::test;

// Checks parseCommandLine, which turns an argument list into a Command, and runWithoutTerminal,
// which carries out a Command on three given streams and returns the exit status. A usage error is
// itself a Command, with its own action and an error text, and is printed only when it is run.
// Files take the place of the standard streams, so that a test can read back what was written.
// Tables of cases drive most of the tests: the first checks actions, exit status and texts, the
// later ones the fields that single options set.
constexpr int startsEditor = -1;
// Follows the message of every usage error. Unlike the first line of the help, it ends by pointing
// to --help.
const std::string usage =
    "Aufruf: kritzl [-u] [--mouse | --no-mouse] [--no-clipboard] [DATEI]   (alle Optionen: kritzl --help)\n";

// A case states only what differs from the defaults. An omitted file or output is expected to be
// absent, which is not the same as an empty name.
struct ArgsCase {
    const char* name;
    std::vector<std::string_view> args;
    Action action;
    std::optional<std::string> file = std::nullopt, output = std::nullopt;
    // A case left at this default is parsed but not run. That holds for the editor cases and also
    // for the conversions, apart from MissingInput, which names a path that cannot be opened.
    int exit = startsEditor;
    std::string out = "";  // the start of standard output
    std::string err = "";  // the first line of standard error, its line end included
};

void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.name; }

class Arguments : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(Arguments, GiveTheirActionExitStatusAndTexts) {
    const ArgsCase& c = GetParam();
    const Command command = parseCommandLine(c.args);
    EXPECT_EQ(command.action, c.action);
    // How much of the command was filled in before the error is left open, so file and output
    // count only for accepted lines.
    if (c.action != Action::usageError) {
        EXPECT_EQ(command.file, c.file);
        EXPECT_EQ(command.output, c.output);
    }
    // Must come before the run below, which is meant for commands that need no terminal.
    if (c.exit == startsEditor) return;
    File in = fileHolding(""), out = fileHolding(""), err = fileHolding("");
    EXPECT_EQ(runWithoutTerminal(command, {in.get(), out.get(), err.get()}), c.exit);
    const std::string said = contentsOf(out.get()), complained = contentsOf(err.get());
    // Only the start is compared, so the help cases need not repeat the whole text.
    EXPECT_EQ(said.substr(0, c.out.size()), c.out);
    // An empty expectation matches the start of any output, so silence needs a check of its own.
    if (c.out.empty()) {
        EXPECT_EQ(said, "");
    }
    // When nothing was written, find gives npos, npos + 1 wraps to 0, and the first line is empty,
    // as cases without an error expect.
    EXPECT_EQ(complained.substr(0, complained.find('\n') + 1), c.err);
    if (c.exit == exitUsage) {
        // The whole output is compared here: the message, the usage line and nothing after it.
        EXPECT_EQ(complained, c.err + usage);
    }
}

// The macro is a string literal, joined to its neighbours at compile time, so the expected text
// follows the version of the build.
const std::string version = "kritzl " PROJECT_VERSION_STRING "\n";
const std::string helpStart = "Aufruf: kritzl [-u] [--mouse | --no-mouse] [--no-clipboard] [DATEI]\n";

// Arguments are read from left to right, and the first help, version or error decides: --bogus
// before --help is an error, --help before --bogus is not. In a bundle, -uxh fails at x before h
// is reached. A letter that takes a value uses the rest of its argument, as in -oneu.txt, or else
// the next one. Long names may be cut short while they stay unique: --he is --help, but --to fits
// four options and is refused with all four named. After -- everything is a file name.
INSTANTIATE_TEST_SUITE_P(Cases, Arguments, ::testing::Values(
    ArgsCase{"NoArguments", {}, Action::edit},
    ArgsCase{"OneFile", {"bild.txt"}, Action::edit, "bild.txt"},
    ArgsCase{"DashIsAFileNameForTheEditor", {"-"}, Action::edit, "-"},
    ArgsCase{"DoubleDashOpensAFileNamedLikeAnOption", {"--", "-x"}, Action::edit, "-x"},
    ArgsCase{"DoubleDashAfterDoubleDashIsAName", {"--", "--"}, Action::edit, "--"},
    ArgsCase{"HelpShort", {"-h"}, Action::help, {}, {}, 0, helpStart},
    ArgsCase{"HelpLong", {"--help"}, Action::help, {}, {}, 0, helpStart},
    ArgsCase{"HelpActsWhereItStands", {"bild.txt", "--help", "--bogus"}, Action::help, {}, {}, 0, helpStart},
    ArgsCase{"VersionShort", {"-V"}, Action::version, {}, {}, 0, version},
    ArgsCase{"VersionLong", {"--version"}, Action::version, {}, {}, 0, version},
    ArgsCase{"UnknownLongOption", {"--bogus", "--help"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: unbekannte Option \u201E--bogus\u201C\n"},
    ArgsCase{"UnknownShortOption", {"-x"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: unbekannte Option \u201E-x\u201C\n"},
    ArgsCase{"BundledShortOptions", {"-hV"}, Action::help, {}, {}, 0, helpStart},
    ArgsCase{"UnknownLetterInABundle", {"-uxh"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: unbekannte Option \u201E-x\u201C\n"},
    ArgsCase{"FileAfterAnEqualsSign", {"--to-utf8=bild.txt"}, Action::toUtf8, "bild.txt"},
    ArgsCase{"FileAfterAnEqualsSignAndAnother", {"--to-utf8=a", "b"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: mehr als ein Dateiname: \u201Ea\u201C und \u201Eb\u201C\n"},
    ArgsCase{"NothingAfterAnEqualsSign", {"--to-utf8=", "bild.txt"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --to-utf8 braucht einen Dateinamen\n"},
    ArgsCase{"OutputJoinedToItsLetter", {"--from-utf8", "t.txt", "-oneu.txt"}, Action::fromUtf8, "t.txt",
             "neu.txt"},
    ArgsCase{"OutputLastInABundle", {"-uo", "x", "bild.txt"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: -o nur mit --to-utf8, --to-ascii, --from-utf8, --to-png oder --to-svg\n"},
    ArgsCase{"OutputDashIsStandardOutput", {"--to-utf8", "bild.txt", "-o", "-"}, Action::toUtf8, "bild.txt", "-"},
    ArgsCase{"AbbreviatedLongOption", {"--to-a", "bild.txt"}, Action::toAscii, "bild.txt"},
    ArgsCase{"AbbreviationWithAFile", {"--fr=t.txt"}, Action::fromUtf8, "t.txt"},
    ArgsCase{"AbbreviationOfHelp", {"--he"}, Action::help, {}, {}, 0, helpStart},
    ArgsCase{"AmbiguousAbbreviation", {"--to", "bild.txt"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: mehrdeutige Option \u201E--to\u201C (--to-utf8, --to-ascii, --to-png, --to-svg)\n"},
    ArgsCase{"ValueForAnOptionThatTakesNone", {"--help=ja"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: Option \u201E--help\u201C nimmt keinen Wert\n"},
    ArgsCase{"ValueForAnAbbreviationThatTakesNone", {"--no-m=1"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: Option \u201E--no-m\u201C nimmt keinen Wert\n"},
    ArgsCase{"UnknownLongOptionWithAValue", {"--bogus=1"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: unbekannte Option \u201E--bogus\u201C\n"},
    ArgsCase{"UnknownLetterAfterALongOption", {"--no-mouse", "-xu"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: unbekannte Option \u201E-x\u201C\n"},
    ArgsCase{"TwoFiles", {"a", "b"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: mehr als ein Dateiname: \u201Ea\u201C und \u201Eb\u201C\n"},
    ArgsCase{"TwoFilesAroundDoubleDash", {"a", "--", "-b"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: mehr als ein Dateiname: \u201Ea\u201C und \u201E-b\u201C\n"},
    ArgsCase{"ToUtf8", {"--to-utf8", "bild.txt"}, Action::toUtf8, "bild.txt"},
    ArgsCase{"FileBeforeTheMode", {"bild.txt", "--from-utf8"}, Action::fromUtf8, "bild.txt"},
    ArgsCase{"StandardInput", {"--from-utf8", "-"}, Action::fromUtf8, "-"},
    ArgsCase{"OutputAnywhere", {"-o", "neu.txt", "--from-utf8", "text.txt"}, Action::fromUtf8, "text.txt",
             "neu.txt"},
    ArgsCase{"OutputNamedLikeAnOption", {"--to-utf8", "bild.txt", "-o", "-x"}, Action::toUtf8, "bild.txt",
             "-x"},
    ArgsCase{"ConversionWithoutAFile", {"--to-utf8"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --to-utf8 braucht einen Dateinamen\n"},
    ArgsCase{"TwoConversions", {"--to-utf8", "--from-utf8", "a"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: nur eine Umwandlung auf einmal\n"},
    ArgsCase{"OutputWithoutAConversion", {"-o", "x", "bild.txt"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: -o nur mit --to-utf8, --to-ascii, --from-utf8, --to-png oder --to-svg\n"},
    ArgsCase{"ToAscii", {"--to-ascii", "-", "-o", "bild.asc"}, Action::toAscii, "-", "bild.asc"},
    ArgsCase{"ToAsciiWithoutAFile", {"--to-ascii"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --to-ascii braucht einen Dateinamen\n"},
    ArgsCase{"AsciiAndUtf8Exports", {"--to-ascii", "--to-utf8", "a"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: nur eine Umwandlung auf einmal\n"},
    ArgsCase{"Utf8IsForEditing", {"-u", "--from-utf8", "a"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: -u nur zum Bearbeiten, nicht mit --from-utf8\n"},
    ArgsCase{"OutputWithoutAName", {"--to-utf8", "a", "-o"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: -o braucht einen Dateinamen\n"},
    ArgsCase{"OutputTwice", {"--to-utf8", "a", "-o", "x", "-o", "y"}, Action::usageError, {}, {}, exitUsage,
             "", "kritzl: -o mehr als einmal\n"},
    ArgsCase{"MissingInput", {"--to-utf8", "/nonexistent/bild.txt"}, Action::toUtf8, "/nonexistent/bild.txt",
             {}, exitFailure, "", "kritzl: /nonexistent/bild.txt: Datei nicht vorhanden\n"},
    ArgsCase{"ToPng", {"--to-png", "bild.txt", "-o", "bild.png"}, Action::toPng, "bild.txt", "bild.png"},
    ArgsCase{"ToSvg", {"bild.txt", "--to-svg"}, Action::toSvg, "bild.txt"},
    ArgsCase{"ImageWithoutAFile", {"--to-svg"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --to-svg braucht einen Dateinamen\n"},
    ArgsCase{"ImageAndTextExports", {"--to-png", "--to-utf8", "a"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: nur eine Umwandlung auf einmal\n"},
    ArgsCase{"ScaleAboveEight", {"--to-png", "a", "--scale", "9"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --scale: 1 bis 8, nicht \u201E9\u201C\n"},
    ArgsCase{"ScaleZero", {"--to-png", "a", "--scale", "0"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --scale: 1 bis 8, nicht \u201E0\u201C\n"},
    ArgsCase{"ScaleNotANumber", {"--to-png", "a", "--scale", "2x"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --scale: 1 bis 8, nicht \u201E2x\u201C\n"},
    ArgsCase{"ScaleWithoutAValue", {"--to-png", "a", "--scale"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --scale braucht eine Zahl\n"},
    ArgsCase{"UnknownColors", {"--to-svg", "a", "--colors", "red"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --colors: screen oder paper, nicht \u201Ered\u201C\n"},
    ArgsCase{"ColorsTwice", {"--to-svg", "a", "--colors", "paper", "--colors", "paper"}, Action::usageError, {},
             {}, exitUsage, "", "kritzl: --colors mehr als einmal\n"},
    ArgsCase{"FontWithoutAName", {"--to-png", "a", "--font"}, Action::usageError, {}, {}, exitUsage, "",
             "kritzl: --font braucht einen Dateinamen\n"},
    ArgsCase{"PrefixWithALineEnd", {"--to-utf8", "a", "--prefix", "//\n"}, Action::usageError, {}, {}, exitUsage,
             "", "kritzl: --prefix: ein Text ohne Zeilenende\n"}),
    caseName);

// Where each option of the images and of --prefix may stand, and what it
// sets there.
TEST(ImageOptions, SetTheirFieldsWithTheirConversions) {
    // An empty optional means that the option was not given, so an explicit empty prefix must
    // arrive as "" and not as absent. A value is taken as it stands even if it looks like an
    // option: --prefix -o gives the prefix "-o". The options may come before or after their
    // conversion, with the value after an equals sign or as the next argument, and may be
    // abbreviated.
    const struct {
        std::vector<std::string_view> args;
        std::optional<std::string> font;
        std::optional<int> scale;
        std::optional<Palette> colors;
        std::optional<std::string> prefix;
    } cases[] = {
        {{"--to-png", "a"}, {}, {}, {}, {}},
        {{"--to-png", "a", "--scale", "1"}, {}, 1, {}, {}},
        {{"--scale", "8", "--to-png", "a", "--font", "x.psf.gz"}, "x.psf.gz", 8, {}, {}},
        {{"--to-png", "a", "--colors", "paper"}, {}, {}, Palette::paper, {}},
        {{"--to-svg", "a", "--colors", "screen"}, {}, {}, Palette::screen, {}},
        {{"--to-utf8", "a", "--prefix", "// "}, {}, {}, {}, "// "},
        {{"--prefix", "", "--to-ascii", "a"}, {}, {}, {}, ""},
        {{"--to-ascii", "a", "--prefix", "-o"}, {}, {}, {}, "-o"},
        {{"--to-png=a", "--scale=3", "--col=paper"}, {}, 3, Palette::paper, {}},
        {{"--to-utf8=a", "--pre=# "}, {}, {}, {}, "# "},
        {{"--to-png", "a", "--fo", "-"}, "-", {}, {}, {}},
    };
    for (const auto& c : cases) {
        const Command command = parseCommandLine(c.args);
        // The first and last arguments label a failure. Both calls are valid because no case has
        // an empty list.
        const std::string shown = std::string(c.args[0]) + " " + std::string(c.args.back());
        // Prints the parser's own message, since an unexpected refusal would otherwise show only
        // as a wrong action.
        EXPECT_NE(command.action, Action::usageError) << shown << ": " << command.error;
        EXPECT_EQ(command.font, c.font) << shown;
        EXPECT_EQ(command.scale, c.scale) << shown;
        EXPECT_EQ(command.colors, c.colors) << shown;
        EXPECT_EQ(command.prefix, c.prefix) << shown;
    }
}

// Each option refused, as misplaced options are, with every command it does
// not go with.
TEST(ImageOptions, RefusedWithOtherCommands) {
    // goesWith serves twice: its wording is the end of the expected message, and a search in it
    // tells which commands the option fits. The wording must therefore name the conversions
    // exactly as the command table spells them.
    const struct {
        std::vector<std::string_view> option;
        const char* goesWith;
    } options[] = {
        {{"--prefix", "// "}, "--to-utf8 oder --to-ascii"},
        {{"--prefix", "# "}, "--to-utf8 oder --to-ascii"},
        {{"--scale", "2"}, "--to-png"},
        {{"--font", "x.psf"}, "--to-png"},
        {{"--colors", "paper"}, "--to-png oder --to-svg"},
    };
    // The first entry of each list identifies the command. A bare bild.txt means editing; it
    // occurs in no goesWith, so every option here must be refused with it.
    const std::vector<std::vector<std::string_view>> commands = {
        {"bild.txt"}, {"--to-utf8", "a"}, {"--to-ascii", "a"}, {"--from-utf8", "a"}, {"--to-png", "a"}, {"--to-svg", "a"},
    };
    for (const auto& o : options)
        for (const auto& c : commands) {
            std::vector<std::string_view> args = c;
            // Put at the end, so the parser has already seen the conversion when it comes to the
            // option.
            args.insert(args.end(), o.option.begin(), o.option.end());
            const Command command = parseCommandLine(args);
            // A plain substring search is enough because none of these conversion names is
            // contained in another. For --scale with --to-svg, "--to-png" does not contain the
            // name, so the expected error is "--scale nur mit --to-png".
            const bool fits = std::string(o.goesWith).find(c[0]) != std::string::npos;
            const std::string shown = std::string(o.option[0]) + " with " + std::string(c[0]);
            if (fits) {
                EXPECT_NE(command.action, Action::usageError) << shown;
                // What a fitting option sets is checked in the test before; here it only has to be
                // accepted.
                continue;
            }
            EXPECT_EQ(command.action, Action::usageError) << shown;
            EXPECT_EQ(command.error, std::string(o.option[0]) + " nur mit " + o.goesWith) << shown;
        }
}

TEST(EditorOptions, ReachTheEditorWhereverTheyStandBeforeTheEnd) {
    // Short names keep the table readable. automatic is expected where neither mouse option was
    // given, which differs from both on and off.
    constexpr MouseUse automatic = MouseUse::automatic, on = MouseUse::on, off = MouseUse::off;
    const struct {
        // Options count wherever they stand before --; after it the same words are file names, so
        // -- --mouse leaves the mouse automatic and opens a file called --mouse. Of --mouse and
        // --no-mouse the later one wins, also when abbreviated: --no-mouse --m ends as on.
        std::vector<std::string_view> args;
        bool utf8;
        MouseUse mouse;
        std::optional<std::string> file;
        // On by default, so only the rows with --no-clipboard have to name it.
        bool clipboard = true;
    } cases[] = {
        {{}, false, automatic, std::nullopt},
        {{"bild.txt"}, false, automatic, "bild.txt"},
        {{"-u", "bild.txt"}, true, automatic, "bild.txt"},
        {{"--utf8", "bild.txt"}, true, automatic, "bild.txt"},
        {{"--utf8"}, true, automatic, std::nullopt},
        {{"--no-mouse"}, false, off, std::nullopt},
        {{"bild.txt", "--no-mouse", "-u"}, true, off, "bild.txt"},
        {{"--no-mouse", "--", "--no-mouse"}, false, off, "--no-mouse"},
        {{"--mouse"}, false, on, std::nullopt},
        {{"--mouse", "--no-mouse"}, false, off, std::nullopt},  // the last one counts
        {{"--no-mouse", "--m", "bild.txt"}, false, on, "bild.txt"},
        {{"--", "--mouse"}, false, automatic, "--mouse"},
        {{"--", "-u"}, false, automatic, "-u"},
        {{"--ut", "--no-m"}, true, off, std::nullopt},
        {{"-u", "-"}, true, automatic, "-"},
        {{"-u", "--", "-", }, true, automatic, "-"},
        {{"--no-clipboard"}, false, automatic, std::nullopt, false},
        {{"bild.txt", "--no-c", "--no-mouse"}, false, off, "bild.txt", false},
    };
    for (const auto& c : cases) {
        const Command command = parseCommandLine(c.args);
        // back() on an empty list is undefined, and the first case has no arguments.
        const std::string shown = c.args.empty() ? "(none)" : std::string(c.args.back());
        EXPECT_EQ(command.action, Action::edit) << shown;
        EXPECT_EQ(command.utf8, c.utf8) << shown;
        EXPECT_EQ(command.mouse, c.mouse) << shown;
        EXPECT_EQ(command.clipboard, c.clipboard) << shown;
        EXPECT_EQ(command.file, c.file) << shown;
    }
}

// GNU screen holds ESC back while the mouse is tracked: there the mouse is
// off unless asked for.
TEST(EditorOptions, MouseIsWantedEverywhereButInGnuScreenUnlessSaidOtherwise) {
    // All six combinations of the three settings and the two kinds of terminal. Only automatic
    // depends on the terminal; on and off give the same answer in both.
    const struct {
        MouseUse use;
        bool inGnuScreen, wanted;
    } cases[] = {
        {MouseUse::automatic, false, true}, {MouseUse::automatic, true, false},
        {MouseUse::on, false, true},        {MouseUse::on, true, true},
        {MouseUse::off, false, false},      {MouseUse::off, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mouseWanted(c.use, c.inGnuScreen), c.wanted) << int(c.use) << " " << c.inGnuScreen;
}

TEST(UsageText, NamesEveryOptionAndPointsToF1AndTheManualPage) {
    File in = fileHolding(""), out = fileHolding(""), err = fileHolding("");
    // Run through the parser as a user would, with the help text collected from the file that
    // takes the place of standard output.
    runWithoutTerminal(parseCommandLine({"--help"}), {in.get(), out.get(), err.get()});
    const std::string help = contentsOf(out.get());
    // The entries include the placeholder of the value, so a renamed argument fails too. The two
    // blanks after -- matter: a bare "--" would be found at the start of any long option.
    for (const char* option : {"-h, --help", "-V, --version", "-u, --utf8", "--mouse", "--no-mouse", "--no-clipboard",
                               "--to-utf8 DATEI",
                               "--to-ascii DATEI", "--from-utf8 TEXTDATEI", "--to-png DATEI", "--to-svg DATEI",
                               "--scale N", "--colors FARBEN", "--font SCHRIFT", "--prefix TEXT",
                               "-o AUSGABE", "--  ", "Ein - als DATEI"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("Tasten: F1"), std::string::npos);
    EXPECT_NE(help.find("Alt+S sichert"), std::string::npos);
    EXPECT_NE(help.find("man kritzl"), std::string::npos);
    // Help that was asked for belongs on standard output alone.
    EXPECT_EQ(contentsOf(err.get()), "");
}

// Output through stdio is buffered, so a full device may be noticed only when the buffer is
// flushed. The expected status can be given only if the run flushes and checks the stream before
// it returns.
TEST(UsageText, HelpAndVersionThatCannotBeWrittenFail) {
    for (const char* option : {"--help", "--version"}) {
        File in = fileHolding(""), err = fileHolding("");
        // On Linux, opening /dev/full succeeds but writing to it fails with "no space left". The
        // stream is handed over with fclose as its deleter, so it is closed at the end of each
        // round.
        File full(std::fopen("/dev/full", "w"), &std::fclose);
        // Where the device is missing, fopen gives null; the test stops here before the stream is
        // used.
        ASSERT_NE(full.get(), nullptr);
        EXPECT_EQ(runWithoutTerminal(parseCommandLine({option}), {in.get(), full.get(), err.get()}), exitFailure)
            << option;
        // Standard error is a separate file that still works, so the complaint about standard
        // output can be read back.
        EXPECT_EQ(contentsOf(err.get()), "kritzl: Standardausgabe: Schreibfehler\n") << option;
    }
}

}  // namespace
}  // namespace kritzl
