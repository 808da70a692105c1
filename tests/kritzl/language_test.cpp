// kritzl in English: every label of every screen stands where its German one
// stands, fits before its neighbour and names the same key; every field,
// message and question fits its room; every text shown has an English entry,
// and every character of the catalog a code page 437 cell; no German text in
// the sources goes unmarked. The questions take Y in English and J in both
// languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "block.h"
#include "editor.h"
#include "filemenu.h"
#include "help.h"
#include "helppages.h"
#include "language.h"
#include "menu.h"
#include "named_cases.h"
#include "prompts.h"
#include "scripted_display.h"
#include "sheetscreen.h"
#include "tabs.h"
#include "temp_dir.h"

namespace kritzl::test {
namespace {

// The entries of a .po file, msgid to msgstr, with the C escapes undone.
std::string unescaped(const std::string& quoted) {
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            out += quoted[i];
            continue;
        }
        const char c = quoted[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

std::map<std::string, std::string> readCatalog(const std::string& path) {
    std::map<std::string, std::string> entries;
    std::ifstream in(path);
    std::string line, id, text, *filling = nullptr;
    auto keep = [&] {
        if (!id.empty()) entries[id] = text;
        id.clear();
        text.clear();
    };
    while (std::getline(in, line)) {
        if (line.starts_with("msgid ")) {
            keep();
            id = unescaped(line.substr(6));
            filling = &id;
        } else if (line.starts_with("msgstr ")) {
            text = unescaped(line.substr(7));
            filling = &text;
        } else if (line.starts_with("\"") && filling) {
            *filling += unescaped(line);
        }
    }
    keep();
    return entries;
}

const std::map<std::string, std::string>& english() {
    static const auto entries = readCatalog(std::string(KRITZL_PO_DIR) + "/en.po");
    return entries;
}

// Every character of the text (its line ends aside) has a code page 437 cell.
::testing::AssertionResult inCodePage437(std::string text) {
    std::erase(text, '\n');
    const std::string shown = fromCp437(toCp437(text));
    if (shown == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "code page 437 lacks a character of \"" << text << "\": it shows as \""
                                         << shown << "\"";
}

::testing::AssertionResult hasEnglishEntry(const char* german) {
    const auto entry = english().find(german);
    if (entry == english().end() || entry->second.empty())
        return ::testing::AssertionFailure() << "no English entry for \"" << german << "\" in po/en.po";
    return ::testing::AssertionSuccess();
}

// A label's key: its last word ("F10" of "An/Aus F10").
std::string keyName(const std::string& label) {
    return label.substr(label.find_last_of(' ') + 1);
}

class English : public KritzlTest {
protected:
    void SetUp() override {
        KritzlTest::SetUp();
        speak("en");
    }
};

// A screen whose items are its labels, as the user opens it.
struct LabelledScreen {
    const char* name;
    void (*open)();
    std::vector<int> script;
    std::size_t shownAt;  // the key read at which the screen is up
    std::span<const MenuItem> (*items)();
};

void PrintTo(const LabelledScreen& s, std::ostream* os) { *os << s.name; }

void fileMenuScreen() { fileMenu(); }
void editorHelpScreen() { showEditorHelp(); }
void fileMenuHelpScreen() { showFileMenuHelp(); }
void blockHelpScreen() { showBlockHelp(); }
void tabHelpScreen() { showTabHelp(); }
void saveFirstQuestion() { askSaveFirst(); }

std::span<const MenuItem> editorKeysFooter() { return helpFooterItems(HelpWindow::editor, 0); }
std::span<const MenuItem> editorCharactersFooter() { return helpFooterItems(HelpWindow::editor, 1); }
std::span<const MenuItem> fileMenuHelpFooter() { return helpFooterItems(HelpWindow::fileMenu, 0); }
std::span<const MenuItem> blockHelpFooter() { return helpFooterItems(HelpWindow::block, 0); }
std::span<const MenuItem> tabHelpFooter() { return helpFooterItems(HelpWindow::tab, 0); }

const LabelledScreen labelledScreens[] = {
    {"EditorMenu", editorLoop, {27}, 0, editorMenuItems},
    {"BlockMenu", editorLoop, {ext(keyAltF10), 27, 27}, 1, blockMenuItems},
    {"TabMenu", editorLoop, {ext(keyCtrlF10), 27, 27}, 1, tabMenuItems},
    {"FileMenu", fileMenuScreen, {27}, 0, fileMenuItems},
    {"EditorHelpKeys", editorHelpScreen, {27}, 0, editorKeysFooter},
    {"EditorHelpCharacters", editorHelpScreen, {ext(keyF1), 27}, 1, editorCharactersFooter},
    {"FileMenuHelp", fileMenuHelpScreen, {27}, 0, fileMenuHelpFooter},
    {"BlockHelp", blockHelpScreen, {27}, 0, blockHelpFooter},
    {"TabHelp", tabHelpScreen, {27}, 0, tabHelpFooter},
    {"SaveFirstQuestion", saveFirstQuestion, {'n'}, 0, saveFirstQuestionItems},
};

class EnglishLabels : public English, public ::testing::WithParamInterface<LabelledScreen> {};

// Drawn in English, each label reads whole where its German one starts, a
// blank or the frame after it, and a click on any of its cells finds it.
TEST_P(EnglishLabels, StandWhereTheGermanOnesStandAndNameTheSameKeys) {
    const LabelledScreen& s = GetParam();
    for (int key : s.script) keys({key});
    s.open();
    ASSERT_GT(script().shown.size(), s.shownAt);
    const Grid& grid = shownAt(s.shownAt);
    const std::span<const MenuItem> items = s.items();
    for (const MenuItem& item : items) {
        SCOPED_TRACE(item.text);
        EXPECT_TRUE(hasEnglishEntry(item.text));
        const std::string label = fromCp437(shownText(item));
        const int last = item.col + itemWidth(item) - 1;
        ASSERT_LE(last, 78) << label;
        EXPECT_EQ(rowText(grid, item.row, item.col, last), label);
        EXPECT_EQ(itemAt(items, item.row, item.col), &item);
        EXPECT_EQ(itemAt(items, item.row, last), &item);
        // A question's answers are letters in their cells between "(", "/" and ")".
        if (std::strlen(item.text) == 1) continue;
        if (last < 78) {
            EXPECT_EQ(rowText(grid, item.row, last + 1, last + 1), " ") << label << " touches what follows";
        }
        EXPECT_EQ(keyName(label), keyName(item.text)) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Language, EnglishLabels, ::testing::ValuesIn(labelledScreens), caseName);

// A text shown in a field or a window of fixed room: how many cells it may
// take, or must take where the code writes it as a whole row.
struct Room {
    const char* name;
    const char* german;
    std::size_t cells;
    bool exact;
};

void PrintTo(const Room& r, std::ostream* os) { *os << r.name; }

const Room rooms[] = {
    {"DrawingIndicator", "Zeichnen", 8, false},
    {"InsertIndicator", "INS", 3, false},
    {"BlockStartLabel", "Blockanfang: ", 13, true},
    {"BlockEndLabel", "Blockende  : ", 13, true},
    {"AuthorLine", " kritzl, ein Zeichenprogramm für den Textbildschirm. Autor: das kritzl-Team", 80, false},
    {"BuildLine", " Übersetzt mit GNU C++ und CMake", 57, false},
    {"NameField", " Dateiname:                   ", 30, true},
    {"MissingFile", "*** Datei nicht vorhanden ***", 30, false},
    {"FileExists", "  * Datei existiert bereits *", 30, false},
    {"OverwriteQuestion", "      Überschreiben? ( / )   ", 29, true},
    {"NotSaved", "  * Datei NICHT gesichert *", 30, false},
    {"UnsavedWorksheet", "*** Datei nicht gesichert *** ", 30, true},
    {"SaveFirstQuestion", "        Sichern ( / )         ", 30, true},
    {"Yes", "J", 1, true},
    {"No", "N", 1, true},
    // A failed save's reason, framed by "  * " and " *" in a row of the name window.
    {"OpenFailed", "Öffnen fehlgeschlagen", 24, false},
    {"WriteFailed", "Schreibfehler", 24, false},
    {"DiskFull", "Datenträger voll", 24, false},
    {"CloseFailed", "Fehler beim Schließen", 24, false},
    {"TooLong", "****** Datei zu groß (max. 1 Seite!) ******", 43, false},
    {"NoUtf8Picture", "*** Datei kein UTF-8-Bild ***", 30, false},
    {"ReadError", "*** Lesefehler ***", 30, false},
    {"Utf8PictureHint", "*** UTF-8-Bild? Mit kritzl -u öffnen ***", 41, false},
};

class EnglishRooms : public English, public ::testing::WithParamInterface<Room> {};

TEST_P(EnglishRooms, FitTheRoomOfTheGermanText) {
    const Room& r = GetParam();
    ASSERT_TRUE(hasEnglishEntry(r.german));
    const std::string shown = toCp437(tr(r.german));
    if (r.exact) {
        EXPECT_EQ(shown.size(), r.cells) << fromCp437(shown);
    } else {
        EXPECT_LE(shown.size(), r.cells) << fromCp437(shown);
    }
    EXPECT_TRUE(inCodePage437(tr(r.german)));
}

INSTANTIATE_TEST_SUITE_P(Language, EnglishRooms, ::testing::ValuesIn(rooms), caseName);

// The answers are filled in between the parentheses, so these stay in the
// German cells; the typed name starts in cell 13 of its row.
TEST_F(English, QuestionsKeepTheirParenthesesAndTheNameFieldItsStart) {
    for (const char* question : {"      Überschreiben? ( / )   ", "        Sichern ( / )         "}) {
        const std::string german = toCp437(question), shown = toCp437(tr(question));
        EXPECT_EQ(shown.find("( / )"), german.find("( / )")) << fromCp437(shown);
    }
    const std::string field = fromCp437(toCp437(tr(" Dateiname:                   ")));
    EXPECT_EQ(field.substr(11), std::string(19, ' ')) << field;
}

struct HelpPageText {
    const char* name;
    const char* german;
};

void PrintTo(const HelpPageText& p, std::ostream* os) { *os << p.name; }

const HelpPageText helpPages[] = {
    {"EditorKeys", editorHelpKeys},       {"EditorCharacters", editorHelpCharacters},
    {"FileMenu", fileMenuHelpPage},       {"Block", blockHelpPage},
    {"Tab", tabHelpPage},
};

class EnglishHelpPages : public English, public ::testing::WithParamInterface<HelpPageText> {};

TEST_P(EnglishHelpPages, HaveTheRowsOfTheGermanPageEachFillingTheInterior) {
    const HelpPageText& p = GetParam();
    ASSERT_TRUE(hasEnglishEntry(p.german));
    const char* page = tr(p.german);
    EXPECT_EQ(rowsOf(page), rowsOf(p.german)) << page;
    EXPECT_TRUE(inCodePage437(page));
}

INSTANTIATE_TEST_SUITE_P(Language, EnglishHelpPages, ::testing::ValuesIn(helpPages), caseName);

// Standard error and --help need no cells, but a catalog that keeps to code
// page 437 throughout can be shown anywhere; none leaves a text untranslated.
TEST(Catalog, EveryEntryIsTranslatedIntoCodePage437Characters) {
    ASSERT_FALSE(english().empty());
    for (const auto& [german, text] : english()) {
        EXPECT_FALSE(text.empty()) << german;
        EXPECT_TRUE(inCodePage437(text));
    }
}

// The string literals of a source file, each with the calls it stands in
// (innermost last); comments, character literals and preprocessor lines
// are passed over.
struct Literal {
    std::string text;
    std::vector<std::string> calls;
};

std::size_t endOfQuoted(const std::string& src, std::size_t at, char quote) {
    for (std::size_t i = at + 1; i < src.size(); ++i) {
        if (src[i] == '\\') ++i;
        else if (src[i] == quote) return i;
    }
    return src.size();
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::vector<Literal> literalsOf(const std::string& src) {
    std::vector<Literal> found;
    std::vector<std::string> calls;
    std::string word;  // the identifier just before, if nothing came between
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (src.compare(i, 2, "//") == 0 || (c == '#' && (i == 0 || src[i - 1] == '\n'))) {
            i = std::min(src.find('\n', i), src.size());
        } else if (src.compare(i, 2, "/*") == 0) {
            i = std::min(src.find("*/", i) + 1, src.size());
        } else if (c == '\'' || c == '"') {
            const std::size_t end = endOfQuoted(src, i, c);
            if (c == '"') found.push_back({src.substr(i + 1, end - i - 1), calls});
            i = end;
        } else if (isWordChar(c)) {
            const std::size_t start = i;
            while (i + 1 < src.size() && isWordChar(src[i + 1])) ++i;
            word = src.substr(start, i + 1 - start);
            continue;
        } else if (c == '(') {
            calls.push_back(word);
        } else if (c == ')' && !calls.empty()) {
            calls.pop_back();
        }
        if (!std::isspace(static_cast<unsigned char>(c))) word.clear();
    }
    return found;
}

// A text for a reader, German by its looks: two words with a blank between
// them, a capital word of four letters or more, or an umlaut; the program's
// own name, escapes and printf conversions are no words, and markup (SVG,
// a list of font names) and a table of characters without a blank are no
// text.
bool readsAsText(std::string text) {
    if (text.find_first_of("<'") != std::string::npos) return false;
    if (text.size() >= 20 && text.find(' ') == std::string::npos) return false;
    static const std::regex noWords(R"(kritzl|\\(x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|[0-7]{1,3}|.)|%[-0-9.l]*[a-zA-Z])");
    text = std::regex_replace(text, noWords, " ");
    static const std::regex textLike(R"([A-Za-z]{2,} +[A-Za-z]{2,}|[A-Z][a-z]{3,}|ä|ö|ü|ß|Ä|Ö|Ü)");
    return std::regex_search(text, textLike);
}

// Marked for the catalog, or a text no reader sees: a static_assert's, or
// a libpng message, which kritzl's error handler drops.
bool marked(const Literal& literal) {
    for (const std::string& call : literal.calls)
        if (call == "tr" || call == "N_" || call == "static_assert" || call == "png_error") return true;
    return false;
}

// Every German text in the program's sources is marked, so the template
// has it and each catalog must translate it; the code page's tables of
// glyphs and look-alikes are no texts for a reader.
TEST(Sources, MarkEveryTextForTheCatalog) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KRITZL_SOURCE_DIR)) {
        const std::string ext = entry.path().extension().string();
        if ((ext != ".cpp" && ext != ".h") || entry.path().filename() == "cp437.cpp") continue;
        ++files;
        std::ifstream in(entry.path());
        const std::string src{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const Literal& literal : literalsOf(src))
            if (!marked(literal) && readsAsText(literal.text))
                ADD_FAILURE() << entry.path().string() << ": \"" << literal.text
                              << "\" is shown unmarked: tr(\"...\") where it is shown, N_(\"...\") in a table";
    }
    EXPECT_GT(files, 0u) << KRITZL_SOURCE_DIR;
}

// The scanner itself: what counts as a marked text, and as a text at all.
TEST(Sources, TellMarkedTextsFromUnmarkedOnes) {
    const std::vector<Literal> found = literalsOf(
        "// \"Kommentar mit Text\"\n#include \"nicht.h\"\nputText(tr(\"Datei fehlt\"));\n"
        "f(printed(tr(\"%s da\"), \"-o\"));\nx = {N_(\"Hilfe  F1\"), 1};\ny = 'a';\nputText(\"Ende gut\");\n");
    ASSERT_EQ(found.size(), 5u);
    EXPECT_TRUE(marked(found[0]));
    EXPECT_TRUE(marked(found[1]));
    EXPECT_FALSE(marked(found[2]));
    EXPECT_TRUE(marked(found[3]));
    EXPECT_FALSE(marked(found[4]));
    EXPECT_EQ(found[4].text, "Ende gut");
    for (const char* text : {"Ende gut", "Lesefehler", "Größe", "kritzl: Öffnen", "  * Datei *"})
        EXPECT_TRUE(readsAsText(text)) << text;
    for (const char* text : {"kritzl: %s: %s\\n", "--no-mouse", "kHOM5", "\\033[?1002h", "UTF-8", "TERM", "/proc/self/exe",
                             "<rect width=\\\"", "'DejaVu Sans Mono', monospace", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"})
        EXPECT_FALSE(readsAsText(text)) << text;
}

// Y and N answer in English, J still does; in German Y is no answer.
struct Answer {
    const char* name;
    const char* language;
    int key;
    bool taken;  // as an answer; if not, the N after it answers
    bool yes;
};

void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

const Answer answers[] = {
    {"EnglishY", "en", 'Y', true, true},   {"EnglishLowerY", "en", 'y', true, true},
    {"EnglishJ", "en", 'J', true, true},   {"EnglishLowerJ", "en", 'j', true, true},
    {"EnglishN", "en", 'N', true, false},  {"GermanJ", "de", 'J', true, true},
    {"GermanY", "de", 'Y', false, false},  {"GermanLowerY", "de", 'y', false, false},
};

class Answers : public KritzlTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(Answers, FollowTheLanguageAndJAlwaysSaysYes) {
    const Answer& a = GetParam();
    speak(a.language);
    keys({a.key, 'n'});
    EXPECT_EQ(askSaveFirst(), a.yes);
    EXPECT_EQ(keysLeft(), a.taken ? 1u : 0u);
    const bool english = std::strcmp(a.language, "en") == 0;
    EXPECT_EQ(rowText(shownAt(0), 10, 49, 78), english ? "    Save first? (Y/N)         " : "        Sichern (J/N)         ");
}

INSTANTIATE_TEST_SUITE_P(Language, Answers, ::testing::ValuesIn(answers), caseName);

TEST_F(English, OverwriteQuestionAsksWithYAndN) {
    TempDir dir(TempDir::enter);
    dir.write("old.txt", "old");
    openWindow(nameWindowRect, 2, attrInverse);
    keys({'y'});
    EXPECT_FALSE(overwriteRefused("old.txt"));
    EXPECT_EQ(rowText(shownAt(0), 8, 49, 78), "  * File exists already *     ");
    EXPECT_EQ(rowText(shownAt(0), 10, 49, 78), "          Overwrite? (Y/N)    ");
    keys({'x'});
    EXPECT_TRUE(overwriteRefused("old.txt"));
    EXPECT_EQ(rowText(8, 49, 78), "  * File NOT saved *          ");
}

// Shown while drawing is on: the English word and the frame's edge after it.
TEST_F(English, DrawingIndicatorLeavesTheFrameEdgeAfterItsWord) {
    keys({ext(keyF10), ext(keyIns), 27});
    editorLoop();
    EXPECT_EQ(rowText(shownAt(2), 4, 0, 12), "╚═[ ]Drawing═");
    EXPECT_EQ(rowText(shownAt(2), 4, 66, 72), "══INS══");
}

// A text without an entry shows as the German text, whatever the language.
TEST_F(English, TextWithoutAnEntryStaysGerman) {
    EXPECT_STREQ(tr("kein Eintrag im Katalog"), "kein Eintrag im Katalog");
    EXPECT_STREQ(tr("Hilfe  F1"), "Help   F1");
    speak("de");
    EXPECT_STREQ(tr("Hilfe  F1"), "Hilfe  F1");
}

}  // namespace
}  // namespace kritzl::test
