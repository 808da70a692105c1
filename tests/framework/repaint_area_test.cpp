// Repainting part of a view: only that part is erased, and drawing, lines
// and text alike, lands only there.
#include <QImage>
#include <QRegion>

#include "layerapp.h"
#include "qt/viewwidget.h"

namespace {

// Both tests fill the image with this gray first, so a pixel that still has it was neither erased
// nor drawn on.
const QRgb untouched = QColor(Qt::gray).rgb();

// QRect's bottom() and right() are the last row and column inside it, hence <=: QRect(0, 0, 40,
// 60) covers x 0 to 39. An empty area gives false.
bool anyInk(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == ink)
                return true;
    return false;
}

bool allUntouched(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != untouched)
                return false;
    return true;
}

struct Drawing {
    const char* name;
    void (*draw)(CDC& dc);
    // GoogleTest finds this by its name and prints the drawing's name when a case fails.
    friend void PrintTo(const Drawing& drawing, std::ostream* out) { *out << drawing.name; }
};

class ClippedDrawingTest : public testing::TestWithParam<Drawing> {};

// The clip is the left half of what the drawing covers.
TEST_P(ClippedDrawingTest, LandsOnlyInsideTheClip)
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QRegion clip(QRect(0, 0, 40, 60));
    // The DC gets the addresses of the image and the clip, so both are declared before it and
    // outlive it.
    ImageDC dc(&image, &clip);
    GetParam().draw(dc);
    EXPECT_TRUE(anyInk(image, QRect(0, 0, 40, 60)));
    // Starts at x = 40, the first column outside the clip. The check before it matters too: a DC
    // that drew nothing would pass this one.
    EXPECT_TRUE(allUntouched(image, QRect(40, 0, 80, 60)));
}

const Drawing drawings[] = {
    {"Line", [](CDC& dc) {
         dc.MoveTo(10, 30);
         dc.LineTo(80, 30);
     }},
    {"Text", [](CDC& dc) { dc.TextOut(20, 20, CString("HALLO HALLO")); }},
};

INSTANTIATE_TEST_SUITE_P(Drawings, ClippedDrawingTest, testing::ValuesIn(drawings),
                         [](const testing::TestParamInfo<Drawing>& info) { return info.param.name; });

using RepaintAreaTest = LayerRun;

// The test view draws a line from (10, 10) up to (20, 10).
TEST_F(RepaintAreaTest, ErasesAndDrawsOnlyTheArea)
{
    QImage* surface = surfaceOf(view());
    surface->fill(Qt::gray);
    CDrawRecorder recorder;
    trail().clear();
    static_cast<afx::ViewWidget*>(view()->GetLink())->redraw(QRegion(QRect(15, 0, 100, 100)));
    EXPECT_EQ(trail(), (std::vector<std::string>{"draw"}));
    // The view still issues its whole line from x = 10; the area limits the pixels, not the calls.
    EXPECT_EQ(recorder.Calls(), (std::vector<CDrawCall>{{CDrawCall::Erase, 0, 0, {}},
                                                       {CDrawCall::MoveTo, 10, 10, {}},
                                                       {CDrawCall::LineTo, 20, 10, {}}}));
    EXPECT_TRUE(allUntouched(*surface, QRect(0, 0, 15, 100)));
    EXPECT_EQ(surface->pixel(15, 10), ink);
    EXPECT_EQ(surface->pixel(19, 10), ink);
    // The line stops before its end point, so 19 is its last inked pixel and 20 shows only the
    // erased white.
    EXPECT_EQ(surface->pixel(20, 10), QColor(Qt::white).rgb());
    EXPECT_EQ(surface->pixel(100, 90), QColor(Qt::white).rgb());
    // The area is 100 wide from x = 15, so 114 is its last column and 115 the first beyond it.
    EXPECT_EQ(surface->pixel(115, 50), untouched);
}

} // namespace
