// Dialog boxes from their templates: size and place in dialog units, colours,
// controls, and the ways they close.
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "qt/dialogwidget.h"
#include "layerapp.h"

namespace {

class DialogTest : public LayerRun {
protected:
    // Runs the test dialog and answers it with `answer`.
    int run(const std::function<void(QDialog*)>& answer)
    {
        AfxSetModalHook([answer](CDialog& dialog) { answer(static_cast<QDialog*>(widgetOf(&dialog))); });
        CDialog dialog(IDD_TESTDIALOG);
        return dialog.DoModal();
    }
    static QPushButton* button(QDialog* dialog, const char* text)
    {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
};

TEST_F(DialogTest, EndsWithTheIdOfTheWayItWasClosed)
{
    EXPECT_EQ(run([](QDialog* d) { button(d, "OK")->click(); }), IDOK);
    EXPECT_EQ(run([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }), IDCANCEL);
    EXPECT_EQ(run([](QDialog* d) { d->close(); }), IDCANCEL);
    EXPECT_EQ(run([](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }), IDOK);
}

// A button whose command nobody handles leaves the dialog open.
TEST_F(DialogTest, AnUnhandledButtonDoesNothing)
{
    bool stillOpen = false;
    EXPECT_EQ(run([&stillOpen](QDialog* d) {
                  button(d, "Other")->click();
                  stillOpen = d->isVisible();
                  button(d, "OK")->click();
              }),
              IDOK);
    EXPECT_TRUE(stillOpen);
}

TEST_F(DialogTest, IsBuiltFromTheTemplate)
{
    QString caption;
    QSize size;
    QPoint offset;
    QColor background;
    QColor text;
    QStringList labels;
    QSize icon;
    QRect okButton;
    QPoint base;
    int fontHeight = 0;
    run([&](QDialog* d) {
        base = static_cast<afx::DialogWidget*>(d)->toPixels(4, 8);
        fontHeight = QFontMetrics(d->font()).height();
        caption = d->windowTitle();
        size = d->size();
        offset = d->pos() - afx::clientOrigin(widgetOf(frame()));
        background = d->palette().color(QPalette::Window);
        text = d->palette().color(QPalette::WindowText);
        for (const QLabel* label : d->findChildren<QLabel*>()) {
            if (label->pixmap().isNull())
                labels << label->text();
            else
                icon = label->pixmap().size();
        }
        okButton = button(d, "OK")->geometry();
        d->close();
    });
    EXPECT_EQ(caption, "Test Dialog");
    // An 8-point sans font: a character some 5 to 8 pixels wide, 10 to 16 high
    EXPECT_GE(base.x(), 5);
    EXPECT_LE(base.x(), 8);
    EXPECT_GE(base.y(), 10);
    EXPECT_LE(base.y(), 16);
    EXPECT_EQ(base.y(), fontHeight);
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the height.
    const auto pixels = [&base](int x, int y) { return QPoint(x * base.x() / 4, y * base.y() / 8); };
    EXPECT_EQ(size, QSize(pixels(100, 40).x(), pixels(100, 40).y()));
    EXPECT_EQ(offset, pixels(10, 20));
    EXPECT_EQ(background, QColor(192, 192, 192));
    EXPECT_EQ(text, QColor(0, 0, 0));
    EXPECT_EQ(labels, QStringList{"Some text"});
    EXPECT_EQ(icon, QSize(32, 32));
    EXPECT_EQ(okButton.topLeft(), pixels(30, 20));
}

TEST_F(DialogTest, AMissingTemplateCannotBeShown)
{
    CDialog dialog(999);
    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace
