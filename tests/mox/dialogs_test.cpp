// The About box and the farewell dialog: how they look, every way of closing
// them, and what File Exit does afterwards.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "apprun.h"
#include "mox.h"

#include "mox.h"
#include "moxend.h"

namespace {

namespace fs = std::filesystem;

// The farewell dialog is tested with all four ways. The About box has only an OK button, so its
// cases leave Cancel out; clickButton would report a failure there.
enum class Close { OK, Cancel, Escape, SystemMenuClose };

struct Closing {
    const char* name;
    Close how;
    int result; // what DoModal returns

    // GoogleTest finds this through the argument's type and prints the case's name in place of its
    // raw bytes.
    friend void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }
};

// The result becomes part of the test's name, so each name must be unique within its suite and
// hold only letters, digits and underscores.
std::string closingName(const testing::TestParamInfo<Closing>& info)
{
    return info.param.name;
}

// The defaulted comparison covers all three members, so a button with the right text and place
// still differs if its default flag is wrong.
struct Control {
    std::string text;
    QRect area;
    bool isDefault = false;
    friend bool operator==(const Control&, const Control&) = default;
};

std::ostream& operator<<(std::ostream& out, const Control& control)
{
    out << '"' << control.text << "\" at " << control.area.x() << ", " << control.area.y() << " size "
        << control.area.width() << " x " << control.area.height();
    return out << (control.isDefault ? " default" : "");
}

// WCAG's relative luminance of a colour, and the contrast ratio of two.
double luminance(const QColor& c)
{
    // Undoes the sRGB gamma for one channel given as 0 to 1. Light gray 192 is 192 / 255 = 0.753
    // and comes out as about 0.527.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Sorting the two luminances first makes the order of the arguments irrelevant and the result at
// least 1. Gray 192 against black gives (0.527 + 0.05) / (0 + 0.05), about 11.5.
double contrast(const QColor& a, const QColor& b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// A button as drawn: the mean colour of its face (inside its frame, around
// its label; a face may be a gradient), and the colour of its label that
// stands out most from the face.
struct ButtonLook {
    QColor face;
    QColor label;
};

// Works in two passes over the grabbed picture: the first averages the pixels outside the label's
// rectangle into the face, the second searches that rectangle for the label's colour. The second
// pass measures against the face, so the face must be final by then.
ButtonLook buttonLook(QPushButton* button)
{
    // The rectangles below are in widget coordinates and index this picture directly, which relies
    // on a device pixel ratio of 1.
    const QImage picture = button->grab().toImage();
    // The label's place is computed, not asked from the style: the text's size in the button's
    // font, centred on the button.
    QRect text(QPoint(0, 0), button->fontMetrics().size(Qt::TextShowMnemonic, button->text()));
    text.moveCenter(button->rect().center());
    const QRect inside = button->rect().adjusted(3, 3, -3, -3);
    double sum[3] = {0, 0, 0};
    // The button must be larger than its label, so that at least one face pixel is counted before
    // the division below.
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!text.contains(x, y)) {
                const QColor pixel = picture.pixelColor(x, y);
                sum[0] += pixel.red();
                sum[1] += pixel.green();
                sum[2] += pixel.blue();
                ++count;
            }
    ButtonLook look;
    look.face = QColor(qRound(sum[0] / count), qRound(sum[1] / count), qRound(sum[2] / count));
    // Starting from the face itself gives a contrast of 1, which any differing pixel beats. Taking
    // the strongest pixel finds the core of a letter's stroke and not its blended, antialiased
    // edge.
    look.label = look.face;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            if (const QColor pixel = picture.pixelColor(x, y); contrast(pixel, look.face) > contrast(look.label, look.face))
                look.label = pixel;
    return look;
}

// What a shown dialog looked like, taken while it was open.
struct Shown {
    UINT templateId = 0;
    std::string caption;
    bool modal = false;
    Qt::WindowFlags flags;
    QSize size;
    QPoint offset; // from the top-left corner of the main window's client area
    int fontPointSize = 0;
    int fontHeight = 0;
    std::vector<Control> labels;
    std::vector<Control> buttons;
    std::vector<QRect> icons;
    QColor background;
    // One colour for each entry of labels, in the same order.
    std::vector<QColor> labelColours;
    // One look for each entry of buttons at the same index; the style test pairs the two by index.
    std::vector<ButtonLook> buttonLooks;
    QImage picture;
};

// The cast gives null for a widget that is no QDialog. The callers use the result at once, so each
// dialog that reaches them must be backed by one.
QDialog* dialogOf(CDialog& dialog)
{
    return qobject_cast<QDialog*>(widgetOf(&dialog));
}

void clickButton(QDialog* dialog, const char* text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // A missing button fails the test but still closes the dialog, or the modal call would go on
    // waiting for an answer.
    ADD_FAILURE() << "no button " << text;
    dialog->reject();
}

void close(QDialog* dialog, Close how)
{
    switch (how) {
    case Close::OK:
        clickButton(dialog, "OK");
        break;
    case Close::Cancel:
        clickButton(dialog, "Cancel");
        break;
    // QDialog turns both the Escape key and a close request into a rejection, which is why these
    // two ways share Cancel's result of 2 in the cases below.
    case Close::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Close::SystemMenuClose:
        dialog->close();
        break;
    }
}

class DialogTest : public AppRun {
protected:
    void SetUp() override
    {
        AppRun::SetUp();
        start();
        // The hook runs while the dialog is open and reads the member closing at that moment, so a
        // test may set it any time after SetUp and before the dialog appears. The look must be
        // recorded before the dialog is closed.
        AfxSetModalHook([this](CDialog& dialog) {
            shown.push_back(look(dialog));
            close(dialogOf(dialog), closing);
        });
    }

    Shown look(CDialog& dialog) const
    {
        QDialog* widget = dialogOf(dialog);
        Shown s;
        s.templateId = dialog.GetTemplateID();
        s.caption = widget->windowTitle().toStdString();
        s.modal = widget->isModal();
        s.flags = widget->windowFlags();
        s.size = widget->size();
        // Both positions are in screen coordinates; the view's top-left corner serves as the
        // corner of the client area.
        s.offset = widget->pos() - widgetOf(frame()->GetActiveView())->mapToGlobal(QPoint(0, 0));
        s.fontPointSize = widget->font().pointSize();
        s.fontHeight = QFontMetrics(widget->font()).height();
        for (const QLabel* label : widget->findChildren<QLabel*>()) {
            // A label that carries a pixmap is an icon. It is kept out of labels and labelColours,
            // which therefore stay the same length.
            if (!label->pixmap().isNull()) {
                s.icons.push_back(label->geometry());
                continue;
            }
            s.labels.push_back({label->text().toStdString(), label->geometry()});
            s.labelColours.push_back(label->palette().color(label->foregroundRole()));
        }
        for (QPushButton* button : widget->findChildren<QPushButton*>()) {
            s.buttons.push_back({button->text().toStdString(), button->geometry(), button->isDefault()});
            s.buttonLooks.push_back(buttonLook(button));
        }
        s.background = widget->palette().color(widget->backgroundRole());
        s.picture = widget->grab().toImage();
        return s;
    }

    // A recent file, for an exit step to write.
    void openFile()
    {
        // The answer has to be queued before the command runs, because the command asks for the
        // file name while it is being handled.
        opened = file("picture.txt");
        fileAnswers.push_back(opened.string());
        command(ID_FILE_OPEN);
    }
    // Holds for exactly one opened file, so openFile must have run before.
    std::string expectedIni() const { return "[Recent File List]\nFile1=" + opened.string() + "\n"; }

    Close closing = Close::OK;
    std::vector<Shown> shown;
    fs::path opened;
};

// Dialog units for the dialog's font, recovered from the size the template
// gives in those units; the rounding the conversion does is undone exactly.
struct DialogUnits {
    int baseX;
    int baseY;

    // cx and cy are the template's size in dialog units. With a base of 6, a width of 217 units
    // becomes 217 * 6 / 4 = 325 pixels, cut from 325.5; back again, 4 * 325 / 217 = 5.99 rounds to
    // 6.
    DialogUnits(const Shown& s, int cx, int cy)
        : baseX(static_cast<int>(std::lround(4.0 * s.size.width() / cx))),
          baseY(static_cast<int>(std::lround(8.0 * s.size.height() / cy)))
    {
    }
    // A horizontal unit is a quarter of baseX and a vertical one an eighth of baseY. The integer
    // division drops fractions, which the exact comparisons of positions depend on.
    QPoint at(int x, int y) const { return QPoint(x * baseX / 4, y * baseY / 8); }
    QRect area(int x, int y, int cx, int cy) const
    {
        // Width and height are converted on their own, not as the difference of two converted
        // corners, which could round to one pixel more.
        const QPoint size = at(cx, cy);
        return QRect(at(x, y), QSize(size.x(), size.y()));
    }
};

// A dialog template: the command that shows it, its id, caption, and place
// and size in dialog units.
struct Template {
    UINT command;
    UINT id;
    const char* caption;
    QRect inDialogUnits;
};

const Template aboutBox{ID_APP_ABOUT, 100, "About MOX", QRect(34, 22, 217, 55)};
const Template farewellDialog{ID_APP_EXIT, 101, "VERABSCHIEDUNG", QRect(0, 0, 178, 59)};

// What both dialogs share: built from their template in an 8-point font,
// light gray with black text, a caption with a system menu and a modal
// frame, placed from the main window's client area.
DialogUnits expectBuiltFrom(const Shown& s, const Template& t)
{
    const QRect& dlu = t.inDialogUnits;
    const DialogUnits units(s, dlu.width(), dlu.height());
    EXPECT_EQ(s.templateId, t.id);
    EXPECT_EQ(s.caption, t.caption);
    // Converting the template's size with the recovered base units must give the exact pixel size
    // back; otherwise no whole base unit explains the dialog's size.
    EXPECT_EQ(units.at(dlu.width(), dlu.height()), QPoint(s.size.width(), s.size.height()));
    EXPECT_EQ(s.offset, units.at(dlu.x(), dlu.y()));
    EXPECT_EQ(s.fontPointSize, 8);
    EXPECT_EQ(units.baseY, s.fontHeight);
    EXPECT_TRUE(s.modal);
    EXPECT_TRUE(s.flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(s.flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(s.flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(s.flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(s.background, QColor(192, 192, 192));
    for (const QColor& colour : s.labelColours)
        EXPECT_EQ(colour, QColor(0, 0, 0));
    // The palette only tells which colour is meant, so this looks at a drawn pixel as well. It
    // lies near the bottom-left corner, where neither template has a control.
    EXPECT_EQ(s.picture.pixelColor(2, s.picture.height() - 3), QColor(192, 192, 192));
    return units;
}

TEST_F(DialogTest, AboutBoxIsBuiltFromItsTemplate)
{
    command(aboutBox.command);
    ASSERT_EQ(shown.size(), 1u);
    const Shown& s = shown[0];
    const DialogUnits units = expectBuiltFrom(s, aboutBox);
    ASSERT_EQ(s.labels.size(), 2u);
    EXPECT_EQ(s.labels[0], (Control{"MOX Application Version 1.0", units.area(40, 10, 119, 8)}));
    // Only the product's name is required of the second label, so its wording may change without
    // breaking the test; its place may not.
    EXPECT_NE(s.labels[1].text.find("MOX"), std::string::npos) << "a legal notice of ours";
    EXPECT_EQ(s.labels[1].area, units.area(40, 25, 119, 8));
    ASSERT_EQ(s.icons.size(), 1u);
    // Only the icon's corner is compared; its size is left open.
    EXPECT_EQ(s.icons[0].topLeft(), units.at(11, 17));
    EXPECT_EQ(s.buttons, (std::vector<Control>{{"OK", units.area(176, 6, 32, 14), true}}));
}

TEST_F(DialogTest, FarewellDialogIsBuiltFromItsTemplateAtTheClientAreasCorner)
{
    command(farewellDialog.command);
    ASSERT_EQ(shown.size(), 1u);
    const Shown& s = shown[0];
    const DialogUnits units = expectBuiltFrom(s, farewellDialog);
    EXPECT_EQ(s.offset, QPoint(0, 0));
    EXPECT_TRUE(s.labels.empty());
    EXPECT_TRUE(s.icons.empty());
    EXPECT_EQ(s.buttons, (std::vector<Control>{{"OK", units.area(125, 5, 50, 14), true},
                                               {"Cancel", units.area(125, 25, 50, 14), false}}));
}

class AboutClosingTest : public DialogTest, public testing::WithParamInterface<Closing> {};

TEST_P(AboutClosingTest, ClosesAndNothingElseHappens)
{
    closing = GetParam().how;
    openFile();
    // The first showing calls DoModal directly to get its return value, the second goes through
    // the menu command. Together they make the two recorded dialogs.
    CAboutDlg aboutDlg;
    EXPECT_EQ(aboutDlg.DoModal(), GetParam().result);

    command(ID_APP_ABOUT);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    // The file opened at the start gives the recent list an entry, so the missing ini file really
    // shows that nothing was written.
    EXPECT_FALSE(fs::exists(iniPath())) << "About runs no exit step";
}

INSTANTIATE_TEST_SUITE_P(Closings, AboutClosingTest,
                         testing::Values(Closing{"OK", Close::OK, 1}, Closing{"Escape", Close::Escape, 2},
                                         Closing{"SystemMenuClose", Close::SystemMenuClose, 2}),
                         closingName);

class ExitClosingTest : public DialogTest, public testing::WithParamInterface<Closing> {};

TEST_P(ExitClosingTest, FarewellDialogReturnsTheButton)
{
    closing = GetParam().how;
    openFile();
    MoxEnd end;
    EXPECT_EQ(end.DoModal(), GetParam().result);
    EXPECT_FALSE(fs::exists(iniPath())) << "the dialog itself writes nothing";
}

TEST_P(ExitClosingTest, ExitWritesTheRecentFilesAndTheWindowStaysOpen)
{
    closing = GetParam().how;
    openFile();
    // Opening a file must not have written the list already, or the check after the exit command
    // would prove nothing.
    ASSERT_FALSE(fs::exists(iniPath()));
    command(ID_APP_EXIT);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].templateId, 101u);
    // The same text is expected for every way of closing, Cancel and Escape included: the answer
    // does not decide whether the list is written.
    EXPECT_EQ(iniText(), expectedIni());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(document()->GetPathName(), opened.string());
}

INSTANTIATE_TEST_SUITE_P(Closings, ExitClosingTest,
                         testing::Values(Closing{"OK", Close::OK, 1}, Closing{"Cancel", Close::Cancel, 2},
                                         Closing{"Escape", Close::Escape, 2},
                                         Closing{"SystemMenuClose", Close::SystemMenuClose, 2}),
                         closingName);

TEST_F(DialogTest, ExitTwiceShowsTheDialogAndWritesTheListEachTime)
{
    openFile();
    command(ID_APP_EXIT);
    ASSERT_EQ(iniText(), expectedIni());
    // With the first ini file gone, the text found at the end can only come from the second exit.
    fs::remove(iniPath());
    command(ID_APP_EXIT);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(iniText(), expectedIni());
    EXPECT_TRUE(window()->isVisible());
}

// Under every style, dark desktop ones included, the dialogs' buttons are
// light gray with black labels that can be read.
class DialogStyleTest : public DialogTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The factory returns null for a style that is not installed. The test is then skipped
        // with previous still empty, which tells TearDown that there is no style to put back.
        QStyle* style = QStyleFactory::create(GetParam());
        if (style == nullptr)
            GTEST_SKIP() << "no style " << GetParam() << " here (the Adwaita ones come with Debian's adwaita-qt6)";
        previous = QApplication::style()->name();
        // The application takes ownership of the style, so it is not deleted here. The old one is
        // remembered by name and created anew in TearDown.
        QApplication::setStyle(style);
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        if (!previous.isEmpty())
            QApplication::setStyle(previous);
    }

    QString previous;
};

TEST_P(DialogStyleTest, ButtonsAreLightGrayWithBlackLabels)
{
    command(aboutBox.command);
    command(farewellDialog.command);
    ASSERT_EQ(shown.size(), 2u);
    for (const Shown& s : shown) {
        ASSERT_EQ(s.buttonLooks.size(), s.buttons.size());
        for (std::size_t i = 0; i < s.buttons.size(); ++i) {
            const ButtonLook& look = s.buttonLooks[i];
            SCOPED_TRACE(s.caption + ", " + s.buttons[i].text + ": face " + look.face.name().toStdString() +
                         ", label " + look.label.name().toStdString());
            EXPECT_GE(contrast(look.face, look.label), 4.5);
            // A gray label passes up to about 63 of 255, whose luminance is just under 0.05; 64 is
            // already over.
            EXPECT_LT(luminance(look.label), 0.05) << "a black label";
            EXPECT_NEAR(look.face.value(), 192, 32) << "a light face";
            // Saturation runs from 0 to 255. At a value of 192, a limit of 32 lets the strongest
            // and weakest channel lie about 24 apart.
            EXPECT_LE(look.face.hsvSaturation(), 32) << "of gray, or nearly";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, DialogStyleTest,
                         testing::Values("Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrastInverse"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // GoogleTest does not accept a hyphen in a test name, so Adwaita-Dark
                             // becomes Adwaita_Dark. The parameter itself keeps the hyphen that
                             // the style factory needs.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
