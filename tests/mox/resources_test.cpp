// mox's resource script read back: strings, menu, accelerators, dialogs and
// icon as the layer sees them.
#include <QPixmap>

#include "apprun.h"
#include "mox.h"
#include "resources.h"

namespace {

const afx::RcScript& script()
{
    return AfxGetResources();
}

TEST(MoxResources, StringTableHoldsTheProgramsAndTheFrameworksStrings)
{
    const std::map<long, std::string> expected = {
        {2, "MOX Windows Application\nMox\nMOX Document"},
        {57344, "MOX Windows Application"},
        {61440, "File Open"},
        {61441, "File Save As"},
        {61442, "All Files (*.*)"},
        {61697, "Failed to open document."},
        {61698, "Failed to save document."},
        {61700, "Failed to create empty document."},
        {61707, "Internal application error."},
    };
    for (const auto& [id, text] : expected) {
        ASSERT_EQ(script().strings.count(id), 1u) << id;
        EXPECT_EQ(script().strings.at(id), text) << id;
    }
}

TEST(MoxResources, MenuTwoHasThreePopupsWithTheirIds)
{
    const std::vector<afx::RcMenuItem>& menu = script().menus.at(2);
    ASSERT_EQ(menu.size(), 3u);
    std::vector<long> ids;
    for (const afx::RcMenuItem& popup : menu)
        for (const afx::RcMenuItem& item : popup.items)
            ids.push_back(item.separator ? 0 : item.id);
    EXPECT_EQ(ids, (std::vector<long>{57600, 57601, 57603, 57604, 0, 57616, 0, 57665, 57643, 0, 57635, 57634,
                                      57637, 57664}));
    EXPECT_TRUE(menu[0].items[5].grayed);
}

TEST(MoxResources, AcceleratorTableTwo)
{
    struct Entry {
        long key;
        bool control, shift, alt;
        long command;
    };
    const std::vector<Entry> expected = {
        {'N', true, false, false, 57600},   {'O', true, false, false, 57601}, {'S', true, false, false, 57603},
        {'Z', true, false, false, 57643},   {'X', true, false, false, 57635}, {'C', true, false, false, 57634},
        {'V', true, false, false, 57637},   {0x08, false, false, true, 57643}, {0x2E, false, true, false, 57635},
        {0x2D, true, false, false, 57634},  {0x2D, false, true, false, 57637}, {0x75, false, false, false, 57680},
        {0x75, false, true, false, 57681},
    };
    const std::vector<afx::RcAccelerator>& table = script().accelerators.at(2);
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].key, expected[i].key) << i;
        EXPECT_EQ(table[i].control, expected[i].control) << i;
        EXPECT_EQ(table[i].shift, expected[i].shift) << i;
        EXPECT_EQ(table[i].alt, expected[i].alt) << i;
        EXPECT_EQ(table[i].command, expected[i].command) << i;
    }
}

TEST(MoxResources, DialogsHundredAndHundredOne)
{
    const afx::RcDialog& about = script().dialogs.at(100);
    EXPECT_EQ(about.caption, "About MOX");
    EXPECT_EQ((std::vector<int>{about.x, about.y, about.cx, about.cy}), (std::vector<int>{34, 22, 217, 55}));
    EXPECT_EQ(about.fontSize, 8);
    EXPECT_EQ(about.fontFace, "MS Sans Serif");
    ASSERT_EQ(about.controls.size(), 4u);
    EXPECT_EQ(about.controls[0].kind, "ICON");
    EXPECT_EQ(about.controls[0].text, "2");
    EXPECT_EQ(about.controls[1].text, "MOX Application Version 1.0");
    EXPECT_EQ(about.controls[3].kind, "DEFPUSHBUTTON");
    EXPECT_EQ(about.controls[3].id, 1);

    const afx::RcDialog& end = script().dialogs.at(101);
    EXPECT_EQ(end.caption, "VERABSCHIEDUNG");
    EXPECT_EQ((std::vector<int>{end.x, end.y, end.cx, end.cy}), (std::vector<int>{0, 0, 178, 59}));
    EXPECT_NE(end.style & WS_VISIBLE, 0);
    ASSERT_EQ(end.controls.size(), 2u);
    EXPECT_EQ(end.controls[1].text, "Cancel");
    EXPECT_EQ(end.controls[1].id, 2);
}

TEST(MoxResources, IconTwoIsA32By32Picture)
{
    const std::optional<std::string> bytes = AfxFindResourceFile(script().icons.at(2));
    ASSERT_TRUE(bytes.has_value());
    QPixmap pixmap;
    ASSERT_TRUE(pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size())));
    EXPECT_EQ(pixmap.size(), QSize(32, 32));
}

} // namespace
