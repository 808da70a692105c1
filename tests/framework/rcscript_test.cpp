// The resource script reader: preprocessor lines, texts, each resource
// type, and faults reported with file and line.
#include <gtest/gtest.h>

#include "rcscript.h"

namespace {

afx::RcScript parse(const std::string& text, const std::map<std::string, std::string>& includes = {})
{
    return afx::parseResourceScript("test.rc", text, [&includes](const std::string& name) -> std::optional<std::string> {
        const auto found = includes.find(name);
        if (found == includes.end())
            return std::nullopt;
        return found->second;
    });
}

TEST(RcScript, DefinesIncludesAndConditionsDecideWhatIsRead)
{
    const afx::RcScript script = parse("#include \"ids.h\"\n"
                                       "#ifdef HAVE_MORE\n"
                                       "STRINGTABLE BEGIN IDS_MORE \"more\" END\n"
                                       "#else\n"
                                       "STRINGTABLE BEGIN IDS_MORE \"less\" END\n"
                                       "#endif\n"
                                       "#if 0\n"
                                       "garbage that is never read\n"
                                       "#endif\n"
                                       "/* a comment\n spanning lines */ STRINGTABLE\n"
                                       "BEGIN\n  IDS_TWO, \"two\" // trailing comment\n  011 \"eleven\"\nEND\n",
                                       {{"ids.h", "#pragma once\n#define IDS_BASE 100\n#define IDS_MORE (IDS_BASE + 1)\n"
                                                  "#define IDS_TWO 0x0A | 2\n"}});
    EXPECT_EQ(script.strings, (std::map<long, std::string>{{101, "less"}, {10, "two"}, {11, "eleven"}}));
}

TEST(RcScript, StringEscapesAndTheCodePage)
{
    const afx::RcScript script = parse("STRINGTABLE BEGIN\n"
                                       "1 \"tab\\there\\nnew line\"\n"
                                       "2 \"say \"\"hi\"\" \\\\ \\251 \\xE4\"\n"
                                       "3 \"raw \xFC\"\n"
                                       "END\n");
    EXPECT_EQ(script.strings.at(1), "tab\there\nnew line");
    EXPECT_EQ(script.strings.at(2), "say \"hi\" \\ \u00A9 \u00E4");
    EXPECT_EQ(script.strings.at(3), "raw \u00FC");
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
    ASSERT_EQ(menu[0].items.size(), 3u);
    EXPECT_EQ(menu[0].items[0].text, "&New\tCtrl+N");
    EXPECT_EQ(menu[0].items[0].id, 10);
    EXPECT_TRUE(menu[0].items[1].separator);
    EXPECT_TRUE(menu[0].items[2].popup);
    EXPECT_TRUE(menu[0].items[2].items.at(0).grayed);
}

TEST(RcScript, AcceleratorsTakeCharactersOrVirtualKeys)
{
    const afx::RcScript script =
        parse("3 ACCELERATORS BEGIN\n \"N\", 10, VIRTKEY, CONTROL\n \"^C\", 11\n \"a\", 12, ASCII\n"
              " 0x75, 13, VIRTKEY, SHIFT, ALT, NOINVERT\nEND\n");
    const std::vector<afx::RcAccelerator>& table = script.accelerators.at(3);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_TRUE(table[0].virtKey && table[0].control && table[0].key == 'N' && table[0].command == 10);
    EXPECT_TRUE(!table[1].virtKey && table[1].key == 3);
    EXPECT_EQ(table[2].key, 'a');
    EXPECT_TRUE(table[3].virtKey && table[3].shift && table[3].alt && !table[3].control && table[3].key == 0x75);
}

TEST(RcScript, DialogsWithTheirStatementsAndControls)
{
    const afx::RcScript script = parse("9 DIALOG DISCARDABLE 1, 2, 30, 40\n"
                                       "STYLE 0x80 | 0x10\nCAPTION \"Hi\"\nFONT 8, \"MS Sans Serif\"\n"
                                       "BEGIN\n"
                                       "  ICON 2, -1, 3, 4\n"
                                       "  LTEXT \"Text\", -1, 5, 6, 7, 8, 0x20000 | NOT 0x1\n"
                                       "  CONTROL \"Box\", 7, \"button\", 0x3, 1, 2, 3, 4\n"
                                       "  EDITTEXT 8, 1, 2, 3, 4\n"
                                       "END\n");
    const afx::RcDialog& d = script.dialogs.at(9);
    EXPECT_EQ((std::vector<int>{d.x, d.y, d.cx, d.cy}), (std::vector<int>{1, 2, 30, 40}));
    EXPECT_EQ(d.style, 0x90);
    EXPECT_EQ(d.caption, "Hi");
    EXPECT_EQ(d.fontSize, 8);
    ASSERT_EQ(d.controls.size(), 4u);
    EXPECT_EQ(d.controls[0].kind, "ICON");
    EXPECT_EQ(d.controls[0].text, "2");
    EXPECT_EQ(d.controls[0].id, -1);
    EXPECT_EQ(d.controls[1].style, 0x20000);
    EXPECT_EQ(d.controls[1].notStyle, 0x1);
    EXPECT_EQ((std::vector<int>{d.controls[1].x, d.controls[1].y, d.controls[1].cx, d.controls[1].cy}),
              (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(d.controls[2].kind, "CONTROL:button");
    EXPECT_EQ(d.controls[3].id, 8);
}

TEST(RcScript, IconsVersionBlocksAndUnknownResources)
{
    const afx::RcScript script = parse("2 ICON \"res\\\\app.ico\"\n"
                                       "4 BITMAP \"pic.bmp\"\n"
                                       "1 TEXTINCLUDE BEGIN \"x\\0\" END\n"
                                       "1 VERSIONINFO\n FILEVERSION 1,2,3,4\n FILEFLAGS 0x1 | 0x8\n"
                                       "BEGIN BLOCK \"StringFileInfo\" BEGIN BLOCK \"040904E4\" BEGIN\n"
                                       "  VALUE \"ProductName\", \"Thing\\0\"\n"
                                       "END END BLOCK \"VarFileInfo\" BEGIN VALUE \"Translation\", 0x409, 1252 END END\n");
    EXPECT_EQ(script.icons.at(2), "res/app.ico");
    ASSERT_TRUE(script.version.has_value());
    EXPECT_EQ(script.version->fileVersion, (std::vector<long>{1, 2, 3, 4}));
    EXPECT_EQ(script.version->fixed.at("FILEFLAGS"), 9);
    EXPECT_EQ(script.version->stringValue("ProductName"), "Thing");
    EXPECT_EQ(script.version->stringValue("Translation"), "");
}

struct FaultCase {
    const char* script;
    const char* where;
};

TEST(RcScript, FaultsNameFileAndLine)
{
    const std::vector<FaultCase> cases = {
        {"STRINGTABLE BEGIN\n1 \"open\nEND\n", "test.rc(2)"},
        {"\n\n5 MENU BEGIN WHATEVER END\n", "test.rc(3)"},
        {"#include \"missing.h\"\n", "test.rc(1)"},
        {"#ifdef X\n", "test.rc"},
        {"STRINGTABLE BEGIN\n0x \"no digits\"\nEND\n", "test.rc(2)"},
        {"STRINGTABLE BEGIN\n123456789012 \"too big\"\nEND\n", "test.rc(2)"},
        {"NAMED MENU BEGIN END\n", "test.rc(1)"},
        {"1 DIALOG 1, 2, 3, 4\nBEGIN\n SLIDER \"x\", 1, 2, 3, 4, 5\nEND\n", "test.rc(3)"},
    };
    for (const FaultCase& c : cases) {
        try {
            parse(c.script);
            ADD_FAILURE() << "no fault found in " << c.script;
        } catch (const afx::RcError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
        }
    }
}

} // namespace
