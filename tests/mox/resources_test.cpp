// mox's resource script read back: strings, menu, accelerators, dialogs and
// icon as the layer sees them.
#include <QPixmap>

#include "apprun.h"
#include "mox.h"
#include "resource.h"
#include "resources.h"
#include "stdres.h"

namespace {

const afx::RcScript& script()
{
    return AfxGetResources();
}

// The names of the ids the script uses, so that what it holds reads as the
// script reads.
#define NAMED(id) {id, #id}
// The macro turns each id into a pair of its value and its own spelling, so the two cannot drift
// apart. The # operator takes the argument before it is expanded, which gives "ID_FILE_NEW" and
// not its number.
const std::map<long, std::string> idNames = {
    NAMED(ID_FILE_NEW),  NAMED(ID_FILE_OPEN),  NAMED(ID_FILE_SAVE),  NAMED(ID_FILE_SAVE_AS), NAMED(ID_FILE_MRU_FILE1),
    NAMED(ID_APP_EXIT),  NAMED(ID_EDIT_UNDO),  NAMED(ID_EDIT_CUT),   NAMED(ID_EDIT_COPY),    NAMED(ID_EDIT_PASTE),
    NAMED(ID_APP_ABOUT), NAMED(ID_NEXT_PANE),  NAMED(ID_PREV_PANE),
};
// Only keys that are neither a letter nor a digit need a name here; acceleratorText writes the
// others as the character itself.
const std::map<long, std::string> keyNames = {NAMED(VK_BACK), NAMED(VK_DELETE), NAMED(VK_INSERT), NAMED(VK_F6)};
#undef NAMED

// An id without a name comes out as its number, so an unexpected command shows up in the compared
// text instead of stopping the test.
std::string nameOf(const std::map<long, std::string>& names, long id)
{
    const auto found = names.find(id);
    return found != names.end() ? found->second : std::to_string(id);
}

// One line per item, a popup's items indented under it.
void renderMenu(const std::vector<afx::RcMenuItem>& items, const std::string& indent, std::string& out)
{
    for (const afx::RcMenuItem& item : items) {
        // The kind is settled before the id is used, because separators and popups are written
        // without one.
        if (item.separator)
            out += indent + "SEPARATOR\n";
        else if (item.popup)
            out += indent + item.text + "\n";
        else
            out += indent + item.text + " = " + nameOf(idNames, item.id) + (item.grayed ? ", GRAYED" : "") + "\n";
        // Called for every item, whatever its kind; an empty list adds nothing, and that ends the
        // recursion. Each level adds two blanks, so "&New" stands two blanks in under "&File".
        renderMenu(item.items, indent + "  ", out);
    }
}

// Writes one table entry as a line, with the modifiers in the fixed order Ctrl, Shift, Alt. Key
// 'N' with control becomes "Ctrl+N = ID_FILE_NEW", and VK_F6 with shift becomes "Shift+VK_F6 =
// ID_PREV_PANE".
std::string acceleratorText(const afx::RcAccelerator& a)
{
    // The virtual-key codes of letters and digits equal their character codes, so those keys can
    // be written as characters. The codes of the named keys lie outside both ranges.
    const bool plain = (a.key >= 'A' && a.key <= 'Z') || (a.key >= '0' && a.key <= '9');
    return std::string(a.control ? "Ctrl+" : "") + (a.shift ? "Shift+" : "") + (a.alt ? "Alt+" : "") +
           (plain ? std::string(1, static_cast<char>(a.key)) : nameOf(keyNames, a.key)) + " = " +
           nameOf(idNames, a.command) + "\n";
}

TEST(MoxResources, StringTableHoldsTheProgramsAndTheFrameworksStrings)
{
    // The strings that must be there; others in the script do not fail the test. The IDR_MAINFRAME
    // entry is one string of several parts split by newlines, and its first two parts make up the
    // title of a fresh window.
    const std::map<long, std::string> expected = {
        {IDR_MAINFRAME, "MOX Windows Application\nMox\nMOX Document"},
        {AFX_IDS_APP_TITLE, "MOX Windows Application"},
        {AFX_IDS_OPENFILE, "File Open"},
        {AFX_IDS_SAVEFILE, "File Save As"},
        {AFX_IDS_ALLFILTER, "All Files (*.*)"},
        {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
        {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
        {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
        {AFX_IDP_INTERNAL_FAILURE, "Internal application error."},
    };
    for (const auto& [id, text] : expected) {
        // at() throws for an id that is not there, so the count is checked first, and the failure
        // then names the id.
        ASSERT_EQ(script().strings.count(id), 1u) << id;
        EXPECT_EQ(script().strings.at(id), text) << id;
    }
}

TEST(MoxResources, TheMainMenu)
{
    std::string menu;
    // The whole tree becomes one text, so a single comparison covers order, nesting, ids and
    // grayed items, and a failure shows the menu as it is.
    renderMenu(script().menus.at(IDR_MAINFRAME), "", menu);
    EXPECT_EQ(menu, "&File\n"
                    "  &New\tCtrl+N = ID_FILE_NEW\n"
                    "  &Open...\tCtrl+O = ID_FILE_OPEN\n"
                    "  &Save\tCtrl+S = ID_FILE_SAVE\n"
                    "  Save &As... = ID_FILE_SAVE_AS\n"
                    "  SEPARATOR\n"
                    "  Recent File = ID_FILE_MRU_FILE1, GRAYED\n"
                    "  SEPARATOR\n"
                    "  E&xit = ID_APP_EXIT\n"
                    "&Edit\n"
                    "  &Undo\tCtrl+Z = ID_EDIT_UNDO\n"
                    "  SEPARATOR\n"
                    "  Cu&t\tCtrl+X = ID_EDIT_CUT\n"
                    "  &Copy\tCtrl+C = ID_EDIT_COPY\n"
                    "  &Paste\tCtrl+V = ID_EDIT_PASTE\n"
                    "&Help\n"
                    "  &About MOX... = ID_APP_ABOUT\n");
}

TEST(MoxResources, TheMainAccelerators)
{
    std::string table;
    // The entries are written in table order, which is also the order in which the window's
    // shortcuts are expected in frame_test.cpp.
    for (const afx::RcAccelerator& a : script().accelerators.at(IDR_MAINFRAME))
        table += acceleratorText(a);
    EXPECT_EQ(table, "Ctrl+N = ID_FILE_NEW\n"
                     "Ctrl+O = ID_FILE_OPEN\n"
                     "Ctrl+S = ID_FILE_SAVE\n"
                     "Ctrl+Z = ID_EDIT_UNDO\n"
                     "Ctrl+X = ID_EDIT_CUT\n"
                     "Ctrl+C = ID_EDIT_COPY\n"
                     "Ctrl+V = ID_EDIT_PASTE\n"
                     "Alt+VK_BACK = ID_EDIT_UNDO\n"
                     "Shift+VK_DELETE = ID_EDIT_CUT\n"
                     "Ctrl+VK_INSERT = ID_EDIT_COPY\n"
                     "Shift+VK_INSERT = ID_EDIT_PASTE\n"
                     "VK_F6 = ID_NEXT_PANE\n"
                     "Shift+VK_F6 = ID_PREV_PANE\n");
}

TEST(MoxResources, TheAboutBoxAndTheFarewellDialog)
{
    const afx::RcDialog& about = script().dialogs.at(IDD_ABOUTBOX);
    EXPECT_EQ(about.caption, "About MOX");
    // Position and size are the script's numbers, in dialog units and not pixels. What a unit
    // measures depends on the dialog's font, so the font is checked along with them.
    EXPECT_EQ((std::vector<int>{about.x, about.y, about.cx, about.cy}), (std::vector<int>{34, 22, 217, 55}));
    EXPECT_EQ(about.fontSize, 8);
    EXPECT_EQ(about.fontFace, "MS Sans Serif");
    // Elements up to index 3 are read below, so a shorter list must end the test here.
    ASSERT_EQ(about.controls.size(), 4u);
    EXPECT_EQ(about.controls[0].kind, "ICON");
    // An icon control's text is not a caption but the number of the icon to show, here the same id
    // under which the script keeps the program's icon.
    EXPECT_EQ(about.controls[0].text, std::to_string(IDR_MAINFRAME));
    EXPECT_EQ(about.controls[1].text, "MOX Application Version 1.0");
    EXPECT_EQ(about.controls[3].kind, "DEFPUSHBUTTON");
    EXPECT_EQ(about.controls[3].id, IDOK);

    const afx::RcDialog& end = script().dialogs.at(IDD_MOXEND);
    EXPECT_EQ(end.caption, "VERABSCHIEDUNG");
    EXPECT_EQ((std::vector<int>{end.x, end.y, end.cx, end.cy}), (std::vector<int>{0, 0, 178, 59}));
    // The style is a set of flags, so only this one bit is tested and the others may be anything.
    EXPECT_NE(end.style & WS_VISIBLE, 0);
    ASSERT_EQ(end.controls.size(), 2u);
    EXPECT_EQ(end.controls[1].text, "Cancel");
    EXPECT_EQ(end.controls[1].id, IDCANCEL);
}

TEST(MoxResources, TheIconIsA32By32Picture)
{
    // The script's icon table gives the name of a file and the lookup gives its content, or no
    // value when the file is not found. The optional may only be read after the check below.
    const std::optional<std::string> bytes = AfxFindResourceFile(script().icons.at(IDR_MAINFRAME));
    ASSERT_TRUE(bytes.has_value());
    QPixmap pixmap;
    // No format is named, so Qt works it out from the bytes themselves; data that is no picture
    // fails here, before the size is looked at.
    ASSERT_TRUE(pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size())));
    EXPECT_EQ(pixmap.size(), QSize(32, 32));
}

} // namespace
