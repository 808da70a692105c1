// The conversions as commands: files and standard input in, standard
// output or a safe save out, and one German line when something is wrong.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "convert.h"
#include "cp437.h"
#include "file_test_support.h"
#include "named_cases.h"
#include "png_decode.h"
#include "psf_fonts.h"
#include "scripted_display.h"

namespace kritzl {
namespace {

using namespace kritzl::test;
using test::DecodedPng;
using test::decodePng;

// Runs the conversions from CP437 to UTF-8, ASCII, PNG and SVG, and from UTF-8 back to CP437,
// through runConversion in this process, and compares the exit status, both output streams and the
// files left behind. A test prepares a file or the stream in, then calls convert, which replaces
// said and complained, so these two tell only of the latest run. Prefix reuses that machinery for
// a table of cases, ImageConversion for the exports with fonts, scales and colours.
const std::string boxSheet = "\xDA\xC4\xBF\r\n\xC0\xC4\xD9\r\n";
// The same two rows as boxSheet: 0xDA 0xC4 0xBF is ┌─┐ and 0xC0 0xC4 0xD9 is └─┘. The sheet ends
// its rows with CR LF and the UTF-8 text with LF alone, so a comparison covers the line ends too.
const std::string boxText = "┌─┐\n└─┘\n";

class Conversion : public KritzlTest {
protected:
    // The tests use bare relative names and count the directory's entries, so both rest on a
    // working directory of the test's own.
    TempDir dir{TempDir::enter};
    // Empty until a test replaces it.
    File in = fileHolding("");
    std::string said, complained;

    // Sets only these three fields; prefix, scale, colors and font keep the defaults of Command
    // until a test changes them. No output value means standard output.
    static Command conversion(Action action, const std::string& file, std::optional<std::string> output) {
        Command command;
        command.action = action;
        command.file = file;
        command.output = std::move(output);
        return command;
    }
    // Runs the conversion with fresh standard output and error.
    int convert(Action action, const std::string& file, std::optional<std::string> output = std::nullopt) {
        return convert(conversion(action, file, std::move(output)));
    }
    // The stream in is passed on as it stands, without a rewind, so a test that reads "-" gives it
    // new content before the run.
    int convert(const Command& command) {
        File out = fileHolding(""), err = fileHolding("");
        const int status = runConversion(command, {in.get(), out.get(), err.get()});
        said = contentsOf(out.get());
        complained = contentsOf(err.get());
        return status;
    }
    void input(const std::string& bytes) { in = fileHolding(bytes); }
};

TEST_F(Conversion, BothWaysBetweenFilesAndStandardOutput) {
    writeFile("box.txt", boxSheet);
    EXPECT_EQ(convert(Action::toUtf8, "box.txt"), 0);
    EXPECT_EQ(said, boxText);
    EXPECT_EQ(complained, "");

    writeFile("box.utf8", boxText);
    EXPECT_EQ(convert(Action::fromUtf8, "box.utf8"), 0);
    EXPECT_EQ(said, boxSheet);
    EXPECT_EQ(complained, "");
}

TEST_F(Conversion, DashReadsStandardInput) {
    input(boxSheet);
    EXPECT_EQ(convert(Action::toUtf8, "-"), 0);
    EXPECT_EQ(said, boxText);
    input(boxText);
    EXPECT_EQ(convert(Action::fromUtf8, "-"), 0);
    EXPECT_EQ(said, boxSheet);
}

// Every line, corner and junction kind, single, double and mixed, with
// blocks, letters and glyphs that have no likeness: each cell one character.
TEST_F(Conversion, AsciiExportKeepsEveryColumn) {
    // Written as UTF-8 for legibility and turned into CP437 before use. The empty fifth row must
    // stay an empty line, and the three blanks closing the last row are missing from the expected
    // text, because trailing blanks are cut.
    const std::string picture =
        "┌─┬─┐ ╔═╦═╗ ╒═╤═╕ ╓─╥─╖\n"
        "│ │ │ ║ ║ ║ │ │ │ ║ ║ ║\n"
        "├─┼─┤ ╠═╬═╣ ╞═╪═╡ ╟─╫─╢\n"
        "└─┴─┘ ╚═╩═╝ ╘═╧═╛ ╙─╨─╜\n"
        "\n"
        "░▒▓█ ▄▀▌▐ Größe Ça ☺⌂α½   \n";
    // ▄▀▌▐ becomes _-||, and ß gives a single s, since "ss" would push the rest of the row one
    // column right. ☺⌂α½ gives one question mark each.
    const std::string expected =
        "+-+-+ +=+=+ +=+=+ +-+-+\n"
        "| | | | | | | | | | | |\n"
        "+-+-+ +=+=+ +=+=+ +-+-+\n"
        "+-+-+ +=+=+ +=+=+ +-+-+\n"
        "\n"
        "#### _-|| Grose Ca ????\n";
    writeFile("bild.txt", toCp437(picture));
    EXPECT_EQ(convert(Action::toAscii, "bild.txt"), 0);
    EXPECT_EQ(said, expected);
    EXPECT_EQ(complained, "");
    // The same picture again with both ends swapped: from standard input into a file.
    input(toCp437(picture));
    EXPECT_EQ(convert(Action::toAscii, "-", "bild.asc"), 0);
    EXPECT_EQ(readFile("bild.asc"), expected);
}

TEST_F(Conversion, ExportReadsAsTheEditorLoads) {
    std::string longFile;
    // Eighty numbered rows, more than a sheet holds, so the cut can be located by number. The tab
    // in each must come out as a single blank.
    for (int i = 0; i < 80; ++i) longFile += "r" + std::to_string(i) + "\t|\r\n";
    // The lone CR between a and b is dropped, and byte 0x01 shows as ☺. The literal is split after
    // \x01 because a hex escape would take the following a as another digit.
    writeFile("long.txt", "\x01" "a\rb\r\n" + longFile + "\x1A" "never");
    EXPECT_EQ(convert(Action::toUtf8, "long.txt"), 0);
    // Too many rows is only a warning for this direction: the status stays 0 and the rows that fit
    // are written.
    EXPECT_EQ(complained, "kritzl: long.txt: Datei zu groß (max. 1 Seite!), nur die ersten 72 Zeilen\n");
    std::string expected = "☺ab\n";
    // The row ☺ab is the first of the 72, which leaves room for 71 numbered ones, r0 to r70.
    for (int i = 0; i < 71; ++i) expected += "r" + std::to_string(i) + " |\n";
    EXPECT_EQ(said, expected);
}

TEST_F(Conversion, RefusedTextWritesNothingAnywhere) {
    // The column in the message counts characters, not bytes: │ takes three bytes in UTF-8, yet
    // the snowman after it is in column 2.
    writeFile("text.utf8", "┌─┐\n│☃│\n");
    writeFile("old.txt", "old\r\n");
    EXPECT_EQ(convert(Action::fromUtf8, "text.utf8"), exitFailure);
    EXPECT_EQ(said, "");
    EXPECT_EQ(complained, "kritzl: text.utf8, Zeile 2, Spalte 2: U+2603 „☃“ fehlt in Codepage 437\n");
    // 0xFF cannot occur anywhere in UTF-8, so the fault lies at the second character whatever
    // follows it.
    input("a\xFF");
    EXPECT_EQ(convert(Action::fromUtf8, "-", "old.txt"), exitFailure);
    EXPECT_EQ(complained, "kritzl: Standardeingabe, Zeile 1, Spalte 2: ungültiges UTF-8 (Byte 0xFF)\n");
    // The refusal has to come before the save begins, or the old contents would be gone.
    EXPECT_EQ(readFile("old.txt"), "old\r\n");
}

// Standard input that sends "x" lines without end, until a read fails after
// a megabyte.
struct EndlessLines {
    // Bytes handed out so far; it also carries the alternation of x and line feed from one call to
    // the next.
    std::size_t sent = 0;

    // The signature that fopencookie wants for reading: the count of bytes delivered, or -1 for an
    // error.
    static ssize_t read(void* cookie, char* buffer, std::size_t size) {
        auto& lines = *static_cast<EndlessLines*>(cookie);
        // A backstop: a reader that never stops by itself ends in a read error instead of hanging
        // the test.
        if (lines.sent >= (1u << 20)) return -1;
        for (std::size_t i = 0; i < size; ++i) buffer[i] = (lines.sent + i) % 2 == 0 ? 'x' : '\n';
        lines.sent += size;
        return static_cast<ssize_t>(size);
    }
};

TEST_F(Conversion, EndlessTextIsRefusedAtItsSeventyThirdLine) {
    // The fixture's stream outlives this local. The null entries for write, seek and close leave
    // the later fclose no callback to run on it.
    EndlessLines lines;
    in = File(fopencookie(&lines, "r", {EndlessLines::read, nullptr, nullptr, nullptr}), std::fclose);
    ASSERT_TRUE(in);
    EXPECT_EQ(convert(Action::fromUtf8, "-"), exitFailure);
    EXPECT_EQ(said, "");
    EXPECT_EQ(complained, "kritzl: Standardeingabe, Zeile 73, Spalte 1: mehr als 72 Zeilen (max. 1 Seite)\n");
    // Seventy-two rows of two bytes are 144 bytes. The bound of 64 KiB leaves room for stream
    // buffering and is still far from the megabyte at which the read fails.
    EXPECT_LT(lines.sent, 64u << 10) << "read no further than the refusal";
}

TEST_F(Conversion, OutputGoesToTheFileBySafeSave) {
    writeFile("box.utf8", boxText);
    writeFile("box.txt", "old contents\r\n");
    // A file newly created under the common umask 022 would get 0644, so 0640 shows whether the
    // mode was carried over.
    chmod("box.txt", 0640);
    EXPECT_EQ(convert(Action::fromUtf8, "box.utf8", "box.txt"), 0);
    EXPECT_EQ(said, "");
    EXPECT_EQ(readFile("box.txt"), boxSheet);
    struct stat info;
    ASSERT_EQ(stat("box.txt", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the old file's permissions stay";
    // The two are box.utf8 and box.txt.
    EXPECT_EQ(directoryOrder().size(), 2u) << "no temporary file is left";

    EXPECT_EQ(convert(Action::toUtf8, "box.txt", "back.utf8"), 0);
    EXPECT_EQ(readFile("back.utf8"), boxText);
}

// "-o -" names standard output, as "-" names standard input; no file "-".
TEST_F(Conversion, OutputDashIsStandardOutput) {
    writeFile("box.txt", boxSheet);
    EXPECT_EQ(convert(Action::toUtf8, "box.txt", "-"), 0);
    EXPECT_EQ(said, boxText);
    EXPECT_EQ(directoryOrder().size(), 1u) << "no file named -";
}

TEST_F(Conversion, FailedOutputIsReported) {
    writeFile("box.txt", boxSheet);
    // The input is fine here, so the message has to name the output.
    EXPECT_EQ(convert(Action::toUtf8, "box.txt", "no-such-dir/box.utf8"), exitFailure);
    EXPECT_EQ(complained, "kritzl: no-such-dir/box.utf8: Öffnen fehlgeschlagen\n");
    // On Linux /dev/full opens normally but fails every write for lack of space. The few bytes fit
    // into the stream's buffer, so the error appears only at a flush, which must happen before the
    // status is decided.
    File full(std::fopen("/dev/full", "w"), std::fclose), err = fileHolding("");
    ASSERT_TRUE(full);
    EXPECT_EQ(runConversion(conversion(Action::toUtf8, "box.txt", std::nullopt), {in.get(), full.get(), err.get()}),
              exitFailure);
    EXPECT_EQ(contentsOf(err.get()), "kritzl: Standardausgabe: Schreibfehler\n");
}

TEST_F(Conversion, UnreadableInputIsNamed) {
    std::filesystem::create_directory("folder");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait forever. The
    // refusal must come without such a wait.
    mkfifo("pipe", 0600);
    writeFile("secret.txt", "x");
    chmod("secret.txt", 0);
    const struct {
        const char* name;
        std::string message;
    } cases[] = {
        {"missing.txt", "kritzl: missing.txt: Datei nicht vorhanden\n"},
        {"folder", "kritzl: folder: keine gewöhnliche Datei\n"},
        {"pipe", "kritzl: pipe: keine gewöhnliche Datei\n"},
        {"secret.txt", "kritzl: secret.txt: keine Leseberechtigung\n"},
    };
    for (const auto& c : cases) {
        if (c.name == std::string("secret.txt") && geteuid() == 0) continue;  // root reads it anyway
        // Both directions must report an unreadable input in the same words.
        for (Action action : {Action::toUtf8, Action::fromUtf8}) {
            EXPECT_EQ(convert(action, c.name), exitFailure) << c.name;
            EXPECT_EQ(said, "");
            EXPECT_EQ(complained, c.message);
        }
    }
}

struct PrefixCase {
    const char* name;
    Action action;
    // UTF-8 like the prefix, but only the picture goes through toCp437.
    std::string picture;
    std::string prefix;
    std::string expected;
};

// GoogleTest finds this overload by its argument type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const PrefixCase& c, std::ostream* os) {
    *os << c.name;
}

class Prefix : public Conversion, public testing::WithParamInterface<PrefixCase> {};

TEST_P(Prefix, StartsEveryLineWritten) {
    const PrefixCase& c = GetParam();
    writeFile("bild.txt", toCp437(c.picture));
    Command command = conversion(c.action, "bild.txt", std::nullopt);
    command.prefix = c.prefix;
    EXPECT_EQ(convert(command), 0);
    EXPECT_EQ(said, c.expected);
    EXPECT_EQ(complained, "");
}

// In the star case the blanks after a are cut, while the prefix keeps its own trailing blank even
// on the empty row. The prefix "│ " stays as it is before ASCII output, and a picture without rows
// yields no line at all, not a lone prefix.
INSTANTIATE_TEST_SUITE_P(
    Texts, Prefix,
    testing::Values(PrefixCase{"SlashesBeforeUtf8", Action::toUtf8, boxText, "// ", "// ┌─┐\n// └─┘\n"},
                    PrefixCase{"HashBeforeAscii", Action::toAscii, boxText, "# ", "# +-+\n# +-+\n"},
                    PrefixCase{"StarOnAnEmptyRowToo", Action::toUtf8, "a  \n\nb\n", " * ", " * a\n * \n * b\n"},
                    PrefixCase{"UnicodePrefixBeforeAscii", Action::toAscii, "x\n", "│ ", "│ x\n"},
                    PrefixCase{"EmptyPrefix", Action::toUtf8, "a\n", "", "a\n"},
                    PrefixCase{"NoRowsNoLines", Action::toUtf8, "", "// ", ""}),
    caseName);

class ImageConversion : public Conversion {
protected:
    // Differs from conversion only in letting the output be left out.
    Command image(Action action, const std::string& file, std::optional<std::string> output = std::nullopt) {
        return conversion(action, file, std::move(output));
    }
};

TEST_F(ImageConversion, PngInTheConsoleFontToAFileOrStandardOutput) {
    writeFile("box.txt", boxSheet + "Text\r\n");
    EXPECT_EQ(convert(image(Action::toPng, "box.txt", "box.png")), 0);
    EXPECT_EQ(said, "");
    EXPECT_EQ(complained, "");
    const std::string written = readFile("box.png");
    const DecodedPng png = decodePng(written);
    ASSERT_TRUE(png.ok);
    // The longest row, Text, sets the width: 4 cells of 8 pixels are 32, and 3 rows of 16 are 48.
    EXPECT_EQ(png.width, 4 * 8);
    EXPECT_EQ(png.height, 3 * 16);
    // The corner pixel belongs to ┌, whose strokes run only right and down from the middle of the
    // cell, so it shows the background.
    EXPECT_EQ(png.pixel(0, 0), 0x000000u) << "black background by default";

    input(boxSheet + "Text\r\n");
    EXPECT_EQ(convert(image(Action::toPng, "-")), 0);
    // Equal bytes also mean that nothing in the image depends on its destination.
    EXPECT_EQ(said, written) << "standard output gets the same bytes";

    Command paper = image(Action::toPng, "box.txt");
    paper.scale = 2;
    paper.colors = Palette::paper;
    EXPECT_EQ(convert(paper), 0);
    const DecodedPng large = decodePng(said);
    ASSERT_TRUE(large.ok);
    EXPECT_EQ(large.width, 4 * 8 * 2);
    EXPECT_EQ(large.height, 3 * 16 * 2);
    EXPECT_EQ(large.pixel(0, 0), 0xFFFFFFu) << "white paper";
}

TEST_F(ImageConversion, SvgOnWhiteOrOnTheScreensBlack) {
    writeFile("box.txt", boxSheet);
    // No colours are chosen here: SVG starts out white, where PNG starts out black.
    EXPECT_EQ(convert(image(Action::toSvg, "box.txt")), 0);
    EXPECT_EQ(complained, "");
    EXPECT_TRUE(said.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ")) << said;
    EXPECT_NE(said.find("fill=\"#ffffff\""), std::string::npos);
    Command screen = image(Action::toSvg, "box.txt", "box.svg");
    screen.colors = Palette::screen;
    EXPECT_EQ(convert(screen), 0);
    EXPECT_NE(readFile("box.svg").find("fill=\"#000000\""), std::string::npos);
    EXPECT_NE(readFile("box.svg").find("stroke=\"#aaaaaa\""), std::string::npos);
}

TEST_F(ImageConversion, FontThatWillNotDoWritesNothing) {
    writeFile("ab.txt", "AB\r\n");
    // Code 1 is ☺, for which small.psf has no glyph.
    writeFile("smile.txt", "A\x01\r\n");
    writeFile("small.psf", psf2Font());
    writeFile("text.psf", "no font");
    const struct {
        const char* picture;
        const char* font;
        std::string message;
    } cases[] = {
        {"ab.txt", "missing.psf", "kritzl: missing.psf: Datei nicht vorhanden\n"},
        {"ab.txt", "text.psf", "kritzl: text.psf: keine PSF-Schrift\n"},
        {"smile.txt", "small.psf", "kritzl: small.psf: kein Zeichen für Code 1 (☺)\n"},
    };
    for (const auto& c : cases) {
        Command command = image(Action::toPng, c.picture, "out.png");
        command.font = c.font;
        EXPECT_EQ(convert(command), exitFailure) << c.font;
        EXPECT_EQ(complained, c.message);
        EXPECT_EQ(said, "");
        // The font is checked against the picture before the output is created.
        EXPECT_FALSE(std::filesystem::exists("out.png")) << c.font;
    }
    // The same font serves once the picture keeps to characters it has, so the refusal depends on
    // the picture too.
    Command fits = image(Action::toPng, "ab.txt");
    fits.font = "small.psf";
    EXPECT_EQ(convert(fits), 0) << complained;
    const DecodedPng png = decodePng(said);
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 2 * 8);
    // One row, five pixels high: the cell size comes from the font, not from the console's 8 by
    // 16.
    EXPECT_EQ(png.height, 5);
}

}  // namespace
}  // namespace kritzl
