// The view on a screen of twice the pixel density (run with QT_SCALE_FACTOR=2):
// its image has the screen's resolution, the one-pixel pen stays one view
// pixel wide, text and lines are drawn finer than view pixels, and what a
// dialog box uncovers is drawn again there and only there, and the file
// dialogs fit on the smaller screen this makes.
#include <string>
#include <vector>

#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "apprun.h"
#include "mox.h"

namespace {

constexpr int scale = 2;

// An aligned square of scale x scale image pixels that is not of one colour:
// something was drawn finer than a view pixel inside `area` (view coordinates).
bool drawnFinerThanViewPixels(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if (image.pixel(x * scale + dx, y * scale + dy) != image.pixel(x * scale, y * scale))
                        return true;
    return false;
}

class ScaleTest : public ViewRun {
protected:
    const QImage& image() const { return *surfaceOf(view); }
    bool ink(int x, int y) const { return isInk(image(), {x, y}); }
};

TEST_F(ScaleTest, TheImageHasTheScreensResolution)
{
    ASSERT_EQ(widgetOf(view)->devicePixelRatioF(), scale) << "run with QT_SCALE_FACTOR=2";
    ASSERT_GE(widgetOf(view)->width(), 290);
    ASSERT_GE(widgetOf(view)->height(), 195) << "the strokes of these tests fit";
    EXPECT_EQ(image().size(), widgetOf(view)->size() * scale);
    EXPECT_EQ(image().devicePixelRatio(), scale);
}

TEST_F(ScaleTest, AStrokeIsOneViewPixelWideAndEndsWhereItsEndPointBegins)
{
    stroke({{20, 150}, {80, 150}, {80, 190}});
    for (int x = 40; x < 160; ++x) {
        EXPECT_FALSE(ink(x, 299)) << x;
        EXPECT_TRUE(ink(x, 300) && ink(x, 301)) << x;
        EXPECT_FALSE(ink(x, 302)) << x;
    }
    EXPECT_FALSE(ink(38, 300)) << "nothing before the first point";
    for (int y = 302; y < 380; ++y) {
        EXPECT_FALSE(ink(159, y)) << y;
        EXPECT_TRUE(ink(160, y) && ink(161, y)) << y;
        EXPECT_FALSE(ink(162, y)) << y;
    }
    EXPECT_FALSE(ink(160, 380)) << "a line ends short of its end point";
}

TEST_F(ScaleTest, SlantedStrokesAndTheGreetingAreDrawnFinerThanViewPixels)
{
    stroke({{150, 130}, {160, 160}});
    EXPECT_TRUE(drawnFinerThanViewPixels(image(), QRect(150, 130, 11, 30))) << "the stroke is enlarged view pixels";
    repaint();
    EXPECT_TRUE(drawnFinerThanViewPixels(image(), QRect(100, 100, 60, 20))) << "the greeting is enlarged view pixels";
    EXPECT_TRUE(ink(102, 102) && ink(103, 102) && !ink(104, 102)) << "the short line is one view pixel wide";
}

TEST_F(ScaleTest, WhatADialogBoxUncoversIsDrawnAgainThereOnly)
{
    QRect covered;
    AfxSetModalHook([&](CDialog& dialog) {
        covered = coveredArea(widgetOf(&dialog), view);
        qobject_cast<QDialog*>(widgetOf(&dialog))->reject();
    });
    stroke({{20, 180}, {280, 190}});
    const QImage before = image().copy();
    command(ID_APP_ABOUT);
    QCoreApplication::processEvents();
    ASSERT_FALSE(covered.isEmpty());
    const QRect area(covered.topLeft() * scale, covered.size() * scale);
    EXPECT_EQ(firstDifference(image(), before, area, false), "") << "changed outside the uncovered area";
    EXPECT_NE(firstDifference(image(), before, area, true), "") << "the joined strokes are not drawn there";
}

// On a screen too small for every column the list scrolls sideways; the
// dialog and its buttons stay on the screen and the names stay whole.
TEST_F(ScaleTest, FileDialogsFitOnTheScreenWithWholeNames)
{
    AfxSetFileDialogHandler(nullptr);
    const std::string picture = file("a-picture-with-a-long-name.mox").string();
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "Open" : "Save As");
        QRect shown;
        QRect screen;
        int nameColumn = 0;
        int nameWidth = 0;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr)
                return;
            shown = dialog->geometry();
            screen = dialog->screen()->availableGeometry();
            if (auto* details = dialog->findChild<QTreeView*>();
                details != nullptr && QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) > 0; })) {
                QCoreApplication::processEvents();
                nameColumn = details->header()->sectionSize(0);
                nameWidth = details->fontMetrics().horizontalAdvance("a-picture-with-a-long-name.mox");
            }
            qobject_cast<QDialog*>(dialog)->reject();
        });
        AfxRunStdFileDialog(open, picture);
        ASSERT_FALSE(shown.isEmpty()) << "no file dialog came up";
        EXPECT_LE(shown.width(), screen.width());
        EXPECT_LE(shown.height(), screen.height());
        EXPECT_GT(nameColumn, nameWidth) << "the names are cut short";
    }
}

} // namespace
