// The resource script reader: defined names and included files, texts, each
// resource type it reads, resources it skips, and faults reported with file
// and line, also on texts built to nest or expand without end.
#include <iconv.h>

#include <gtest/gtest.h>

#include "rcscript.h"

namespace {

// Feeds small scripts, held in memory, to the resource script reader and checks either the tables
// it returns or the error it throws. parse supplies the text under the name test.rc and answers
// include requests from a map, where an absent name means the file cannot be found. Helper
// functions build the very large inputs that reach the reader's limits, and the fault table at the
// end pairs a script with the place and words its error must contain.
afx::RcScript parse(const std::string& text, const std::map<std::string, std::string>& includes = {})
{
    return afx::parseResourceScript("test.rc", text, [&includes](const std::string& name) -> std::optional<std::string> {
        const auto found = includes.find(name);
        if (found == includes.end())
            return std::nullopt;
        return found->second;
    });
}

std::string repeated(const std::string& text, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

// A define of `terms` times `number` added up.
std::string sumDefine(const std::string& name, const std::string& number, int terms)
{
    // One term comes from `number` itself, hence terms - 1 repeats: 32 terms and 31 plus signs
    // make 63 tokens for each use of the name. The 1,250 uses in bigHeader thus come to 78,750
    // tokens, under the cap of 100,000 when included once and over it when included twice.
    return "#define " + name + " " + number + repeated("+" + number, terms - 1) + "\n";
}

// A header that uses a 32-term define 1,250 times, 25 to a line.
const std::string bigHeader = sumDefine("BIG", "0xFFFFFFFFFF", 32) + repeated(repeated("BIG ", 25) + "\n", 50);
// 64 KiB of comment, which makes no tokens: 16 includes of it are all the
// bytes a script may read through its includes.
const std::string commentHeader = repeated("//" + std::string(61, 'x') + "\n", 1024);

// What the C library makes of one byte of code page 1252; nothing for the
// codes that are no character.
std::optional<std::string> iconvFrom1252(char byte)
{
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    char out[8];
    char* in = &byte;
    char* to = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    // iconv returns -1 for a byte the code page leaves undefined. It also moves `to` past the
    // bytes it wrote, which gives the end of the string below.
    const bool converted = iconv(cd, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    return converted ? std::optional<std::string>(std::string(out, to)) : std::nullopt;
}

TEST(RcScript, DefinedNamesAndIncludedFilesGiveTheIds)
{
    const afx::RcScript script = parse("#include \"ids.h\"\n"
                                       "/* a comment\n spanning lines */ STRINGTABLE\n"
                                       "BEGIN\n  IDS_MORE \"more\"\n  IDS_TWO, \"two\" // trailing comment\n"
                                       "  011 \"eleven\"\n  -(-3) \"three\"\nEND\n",
                                       {{"ids.h", "#pragma once\n#define IDS_BASE 100\n#define IDS_MORE (IDS_BASE + 1)\n"
                                                  "#define IDS_TWO 0x0AL | 2\n"}});
    // IDS_MORE is (100 + 1) = 101 and IDS_TWO is 0x0A | 2 = 10. 011 reads as decimal 11, not octal
    // 9, and -(-3) is 3. The comma after an id is optional.
    EXPECT_EQ(script.strings,
              (std::map<long, std::string>{{101, "more"}, {10, "two"}, {11, "eleven"}, {3, "three"}}));
}

TEST(RcScript, StringEscapesAndTheCodePage)
{
    const afx::RcScript script = parse("STRINGTABLE BEGIN\n"
                                       "1 \"tab\\there\\nnew line\"\n"
                                       "2 \"say \"\"hi\"\" \\\\ \\251 \\xE4\"\n"
                                       "3 \"raw \xFC\"\n"
                                       "END\n");
    EXPECT_EQ(script.strings.at(1), "tab\there\nnew line");
    // A doubled quote stands for one quote, \251 is octal for 0xA9 and \xE4 is hexadecimal; both
    // bytes are taken as code page 1252 and come out as UTF-8, just like the raw byte in string 3.
    EXPECT_EQ(script.strings.at(2), "say \"hi\" \\ \u00A9 \u00E4");
    EXPECT_EQ(script.strings.at(3), "raw \u00FC");
}

// Every byte of the upper half, raw or escaped, as the C library reads code
// page 1252; the five codes it leaves out are refused on their line.
TEST(RcScript, UpperHalfIsCodePage1252)
{
    // The counter is an int because a char could not pass 0xFF to end the loop.
    for (int code = 0x80; code <= 0xFF; ++code) {
        const char byte = static_cast<char>(code);
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(code));
        const std::optional<std::string> expected = iconvFrom1252(byte);
        for (const std::string& text : {std::string(1, byte), std::string(escaped)}) {
            const std::string script = "STRINGTABLE BEGIN\n1 \"" + text + "\"\nEND\n";
            SCOPED_TRACE(escaped);
            if (expected) {
                EXPECT_EQ(parse(script).strings.at(1), *expected);
                continue;
            }
            try {
                parse(script);
                // Reached only if parse accepts a byte that has no character; the failure is
                // recorded without a throw, so the catch below does not see it.
                ADD_FAILURE() << "read";
            } catch (const afx::RcError& e) {
                // escaped + 1 skips the backslash, so "\x81" gives "byte 0x81". rfind with
                // position 0 finds a match only at the start, which makes this a prefix test.
                EXPECT_EQ(std::string(e.what()).rfind("test.rc(2): byte 0" + std::string(escaped + 1), 0), 0u)
                    << e.what();
            }
        }
    }
    // Guards the yardstick itself: if iconv did not know the code page, the loop would expect a
    // fault for each byte. 0x80 is the euro sign in 1252 but a control code in Latin-1, so it
    // tells the two apart.
    EXPECT_EQ(iconvFrom1252('\x80'), "\u20AC") << "the C library reads code page 1252";
    EXPECT_EQ(iconvFrom1252('\x81'), std::nullopt);
}

TEST(RcScript, IncludesReadUpToTheirBudget)
{
    // 16 times 65,536 bytes is exactly 1,048,576, so the limit itself is still allowed; the fault
    // table has the case of one more.
    const afx::RcScript script =
        parse(repeated("#include \"comment.h\"\n", 16) + "STRINGTABLE BEGIN 1 \"read\" END\n",
              {{"comment.h", commentHeader}});
    EXPECT_EQ(script.strings.at(1), "read");
}

TEST(RcScript, MenusNestWithSeparatorsAndGrayedItems)
{
    const afx::RcScript script = parse("5 MENU PRELOAD DISCARDABLE\nBEGIN\n"
                                       "  POPUP \"&File\"\n  BEGIN\n"
                                       "    MENUITEM \"&New\\tCtrl+N\", 10\n"
                                       "    MENUITEM SEPARATOR\n"
                                       "    POPUP \"More\"\n    BEGIN\n      MENUITEM \"Deep\", 11, GRAYED\n    END\n"
                                       "  END\nEND\n");
    const std::vector<afx::RcMenuItem>& menu = script.menus.at(5);
    ASSERT_EQ(menu.size(), 1u);
    // The three are the command, the separator and the nested popup; "Deep" must be found inside
    // the popup and not beside it.
    ASSERT_EQ(menu[0].items.size(), 3u);
    EXPECT_EQ(menu[0].items[0].text, "&New\tCtrl+N");
    EXPECT_EQ(menu[0].items[0].id, 10);
    EXPECT_FALSE(menu[0].items[0].grayed);
    EXPECT_TRUE(menu[0].items[1].separator);
    EXPECT_TRUE(menu[0].items[2].popup);
    EXPECT_TRUE(menu[0].items[2].items.at(0).grayed);
}

TEST(RcScript, AcceleratorsAreVirtualKeysWithModifiers)
{
    const afx::RcScript script =
        parse("3 ACCELERATORS BEGIN\n \"n\", 10, VIRTKEY, CONTROL\n 0x75, 13, VIRTKEY, SHIFT, ALT\nEND\n");
    const std::vector<afx::RcAccelerator>& table = script.accelerators.at(3);
    ASSERT_EQ(table.size(), 2u);
    // The lower-case "n" becomes 'N', as virtual key codes of letters are those of the capitals. A
    // key given as a number is kept as it is.
    EXPECT_TRUE(table[0].control && !table[0].shift && table[0].key == 'N' && table[0].command == 10);
    EXPECT_TRUE(table[1].shift && table[1].alt && !table[1].control && table[1].key == 0x75);
}

TEST(RcScript, DialogsWithTheirStatementsAndControls)
{
    const afx::RcScript script = parse("9 DIALOG DISCARDABLE 1, 2, 30, 40\n"
                                       "STYLE 0x80 | 0x10\nCAPTION \"Hi\"\nFONT 8, \"MS Sans Serif\"\n"
                                       "BEGIN\n"
                                       "  ICON 2, -1, 3, 4, 20, 20\n"
                                       "  LTEXT \"Text\", -1, 5, 6, 7, 8\n"
                                       "  DEFPUSHBUTTON \"OK\", 1, 9, 10, 11, 12, 0x20000\n"
                                       "END\n");
    const afx::RcDialog& d = script.dialogs.at(9);
    EXPECT_EQ((std::vector<int>{d.x, d.y, d.cx, d.cy}), (std::vector<int>{1, 2, 30, 40}));
    // The style is an expression: 0x80 | 0x10 = 0x90.
    EXPECT_EQ(d.style, 0x90);
    EXPECT_EQ(d.caption, "Hi");
    EXPECT_EQ(d.fontSize, 8);
    EXPECT_EQ(d.fontFace, "MS Sans Serif");
    ASSERT_EQ(d.controls.size(), 3u);
    EXPECT_EQ(d.controls[0].kind, "ICON");
    // An ICON control names its picture by number, and that number is kept as text; the other
    // controls have a string in this place.
    EXPECT_EQ(d.controls[0].text, "2");
    EXPECT_EQ(d.controls[0].id, -1);
    EXPECT_EQ(d.controls[1].text, "Text");
    EXPECT_EQ((std::vector<int>{d.controls[1].x, d.controls[1].y, d.controls[1].cx, d.controls[1].cy}),
              (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(d.controls[2].kind, "DEFPUSHBUTTON");
    EXPECT_EQ(d.controls[2].id, 1);
}

TEST(RcScript, IconsAreReadAndOtherResourcesSkipped)
{
    const afx::RcScript script = parse("2 ICON \"res\\\\app.ico\"\n"
                                       "4 BITMAP \"pic.bmp\"\n"
                                       "1 TEXTINCLUDE BEGIN \"x\\0\" END\n"
                                       "1 VERSIONINFO\n FILEVERSION 1,2,3,4\n FILEFLAGS 0x1 | 0x8\n"
                                       "BEGIN BLOCK \"StringFileInfo\" BEGIN BLOCK \"040904E4\" BEGIN\n"
                                       "  VALUE \"ProductName\", \"Thing\\0\"\n"
                                       "END END BLOCK \"VarFileInfo\" BEGIN VALUE \"Translation\", 0x409, 1252 END END\n"
                                       "STRINGTABLE BEGIN 7 \"after\" END\n");
    // The script holds res\\app.ico, whose escape gives one backslash, and the reader turns that
    // into a forward slash.
    EXPECT_EQ(script.icons, (std::map<long, std::string>{{2, "res/app.ico"}}));
    // The string table stands last on purpose: it is read only if skipping the nested blocks
    // before it stops at the matching END, neither earlier nor later.
    EXPECT_EQ(script.strings, (std::map<long, std::string>{{7, "after"}}));
}

// `where` must be the beginning of the message and `what` may stand anywhere in it. `name` becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct FaultCase {
    const char* name;
    std::string script;
    const char* where;
    const char* what;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaultCase. It keeps failure output to the name instead of a dump of the object.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class RcFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(RcFaultTest, NamesTheFileAndLine)
{
    try {
        parse(GetParam().script, {{"self.h", "\n#include \"self.h\"\n"},
                                  {"big.h", bigHeader},
                                  {"defs.h", "#define X 1\n\n\n"},
                                  {"comment.h", commentHeader},
                                  {"nested.h", "\n" + repeated("#include \"comment.h\"\n", 8)}});
        ADD_FAILURE() << "no fault found";
    } catch (const afx::RcError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind(GetParam().where, 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().what), std::string::npos) << message;
    }
}

const FaultCase faults[] = {
    {"UndefinedCodePageByte", "STRINGTABLE BEGIN\n\n1 \"ab\x9D\"\nEND\n", "test.rc(3)",
     "byte 0x9D is no character of code page 1252"},
    {"UnterminatedString", "STRINGTABLE BEGIN\n1 \"open\nEND\n", "test.rc(2)", "unterminated string"},
    {"UnknownMenuStatement", "\n\n5 MENU BEGIN WHATEVER END\n", "test.rc(3)", "unknown menu statement"},
    {"MissingInclude", "#include \"missing.h\"\n", "test.rc(1)", "cannot find"},
    {"UnknownDirective", "\n#ifdef X\n", "test.rc(2)", "unknown directive #ifdef"},
    {"NumberWithoutDigits", "STRINGTABLE BEGIN\n0x \"no digits\"\nEND\n", "test.rc(2)", "bad number"},
    {"NumberTooLong", "STRINGTABLE BEGIN\n123456789012 \"too big\"\nEND\n", "test.rc(2)", "bad number"},
    {"NamedResource", "NAMED MENU BEGIN END\n", "test.rc(1)", "ids must be numbers"},
    {"UnknownControl", "1 DIALOG 1, 2, 3, 4\nBEGIN\n SLIDER \"x\", 1, 2, 3, 4, 5\nEND\n", "test.rc(3)",
     "unknown control"},
    {"UnknownDialogOption", "1 DIALOG 1, 2, 3, 4\nEXSTYLE 0\nBEGIN END\n", "test.rc(2)", "unknown dialog option"},
    {"CharacterAccelerator", "1 ACCELERATORS BEGIN\n \"a\", 12\nEND\n", "test.rc(3)", "VIRTKEY"},
    {"UnendedBlock", "1 VERSIONINFO\nBEGIN BLOCK \"x\" BEGIN\n", "test.rc(2): end of script", "unexpected end"},
    {"EndOfScript", "1 MENU", "test.rc(1): end of script", "expected BEGIN"},
    {"EndOfScriptAfterInclude", "\n1 MENU\n#include \"defs.h\"\n", "test.rc(3): end of script", "expected BEGIN"},
    {"LiteralTooLarge", "STRINGTABLE BEGIN\n0x100000000 \"x\"\nEND\n", "test.rc(2)", "number too large"},
    {"SumTooLarge", "STRINGTABLE BEGIN\n0xFFFFFFFF\n+ 1 \"x\"\nEND\n", "test.rc(3)", "number too large"},
    {"DifferenceTooLarge", "STRINGTABLE BEGIN\n-0x80000000 - 1 \"x\"\nEND\n", "test.rc(2)", "number too large"},
    {"NegationTooLarge", "1 DIALOG 0, 0, 1, 1\nSTYLE\n-(0xFFFFFFFF)\nBEGIN END\n", "test.rc(3)",
     "number too large"},
    {"DefinedSumTooLarge", sumDefine("BIG", "0xFFFFFFF", 32) + "STRINGTABLE BEGIN\n\nBIG \"x\"\nEND\n", "test.rc(4)",
     "number too large"},
    {"IncludesBeyondTheCap", repeated("#include \"defs.h\"\n", 1001), "test.rc(1001)", "more than 1000 files"},
    {"IncludedBytesBeyondTheBudget", repeated("#include \"comment.h\"\n", 17), "test.rc(17)",
     "more than 1048576 bytes through its includes"},
    {"NestedIncludedBytesBeyondTheBudget", "#include \"nested.h\"\n#include \"nested.h\"\n", "nested.h(9)",
     "more than 1048576 bytes"},
    {"ExpansionBeyondTheCap", "STRINGTABLE BEGIN\n" + repeated("#include \"big.h\"\n", 100) + "END\n", "big.h(15)",
     "more than 100000 tokens"},
    {"DeepParentheses", "STRINGTABLE BEGIN\n" + repeated("(", 45000) + "1" + repeated(")", 45000) + " \"x\"\nEND\n",
     "test.rc(2)", "nested too deeply"},
    {"LongUnaryMinus", "STRINGTABLE BEGIN\n\n" + repeated("-", 90000) + "1 \"x\"\nEND\n", "test.rc(3)",
     "nested too deeply"},
    {"DeepPopups", "1 MENU\n" + repeated("BEGIN POPUP \"p\"\n", 1000), "test.rc(34)", "nested too deeply"},
    {"DoublingDefines",
     "#define A a a\n#define B A A\n#define C B B\n#define D C C\n#define E D D\n#define F E E\n"
     "#define G F F\n#define H G G\n",
     "test.rc(7)", "too long"},
    {"SelfInclude", "#include \"self.h\"\n", "self.h(2)", "includes nested too deeply"},
};

// Uses the case names in place of running indexes, so a single fault can be selected with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Faults, RcFaultTest, testing::ValuesIn(faults),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

} // namespace
