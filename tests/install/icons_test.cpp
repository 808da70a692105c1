// The desktop icons of both programs against their 32 x 32 pictures: every
// size with hard pixel edges, the SVG pixel for pixel, and mox's picture its
// program icon without the stray light pixels along the edges.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>

namespace {

// Loads icon files from folders fixed at compile time and compares them pixel by pixel with images
// computed in memory. The 32 x 32 PNG of a program is the source: expectedAt derives each other
// size from it, and painted turns the SVG's text back into an image to hold against it. Both
// parameterised tests run for each entry of the icon table, while the last test holds one entry
// against an ICO file. Images are brought to ARGB32 first, so pixel values compare directly.
struct Icon {
    const char* name;
    const char* folder;
};

// The order counts: MoxDesktopIcon takes icons[1]. The names also end up in the test names, where
// GoogleTest allows only letters, digits and underscores.
const Icon icons[] = {{"kritzl", ICONS_KRITZL_DIR}, {"mox", ICONS_MOX_DIR}};

QImage loaded(const QString& path)
{
    // An unreadable file gives a null image of size 0 x 0, so it fails the callers' size checks
    // before a pixel is read.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QImage picture(const Icon& icon)
{
    return loaded(QString("%1/%2-32.png").arg(icon.folder, icon.name));
}

// The mean of each channel over the 2 x 2 square at (2x, 2y).
QRgb averaged(const QImage& image, int x, int y)
{
    // Integer division rounds down: 255, 255, 255 and 0 give 765 / 4 = 191. Colours are not
    // weighted by alpha, so a clear pixel's colour counts in full.
    int sum[4] = {};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const QRgb p = image.pixel(2 * x + dx, 2 * y + dy);
            const int channels[4] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            for (int c = 0; c < 4; ++c)
                sum[c] += channels[c];
        }
    return qRgba(sum[0] / 4, sum[1] / 4, sum[2] / 4, sum[3] / 4);
}

QImage halved(const QImage& image)
{
    QImage half(image.width() / 2, image.height() / 2, QImage::Format_ARGB32);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x)
            half.setPixel(x, y, averaged(image, x, y));
    return half;
}

// What each size must show: the picture halved, on a clear canvas, or its
// pixels as squares of a whole number of pixels.
QImage expectedAt(const QImage& source, int size)
{
    const QImage small = halved(source);
    if (size == 16)
        return small;
    // Size 48 keeps the full picture with a margin of 8; 22 and 24 hold the 16 x 16 one with
    // margins of 3 and 4.
    const QImage& centred = size == 48 ? source : small;
    if (size == 22 || size == 24 || size == 48) {
        QImage canvas(size, size, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, and the loop below leaves the margin alone.
        canvas.fill(Qt::transparent);
        const int margin = (size - centred.width()) / 2;
        for (int y = 0; y < centred.height(); ++y)
            for (int x = 0; x < centred.width(); ++x)
                canvas.setPixel(margin + x, margin + y, centred.pixel(x, y));
        return canvas;
    }
    // FastTransformation takes the nearest pixel without blending; at 64 each source pixel becomes
    // a 2 x 2 square.
    return source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void expectSame(const QImage& found, const QImage& expected, const std::string& what)
{
    // ASSERT leaves only this function, so the caller goes on to its next size.
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(found.pixel(x, y), expected.pixel(x, y)) << what << " at " << x << "," << y;
}

class DesktopIcon : public testing::TestWithParam<Icon> {};

TEST_P(DesktopIcon, EverySizeIsThePictureWithHardEdges)
{
    const QImage source = picture(GetParam());
    ASSERT_EQ(source.size(), QSize(32, 32));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = QString("%1/%2-%3.png").arg(GetParam().folder, GetParam().name).arg(size);
        expectSame(loaded(path), expectedAt(source, size), path.toStdString());
    }
}

// Each <rect> of the SVG painted onto a clear 32 x 32 image.
QImage painted(const QString& svg)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // x and y are optional as a pair. Attributes in another order or colours with capital digits
    // do not match, and such a rect is not painted.
    static const QRegularExpression rect(
        R"re(<rect (?:x="(\d+)" y="(\d+)" )?width="(\d+)" height="(\d+)" fill="(#[0-9a-f]{6})"/>)re");
    for (const QRegularExpressionMatch& m : rect.globalMatch(svg)) {
        // Without x and y the captures are empty and toInt gives 0, which is the SVG default.
        const int x0 = m.captured(1).toInt(), y0 = m.captured(2).toInt();
        const QRgb colour = QColor(m.captured(5)).rgba();
        for (int y = y0; y < y0 + m.captured(4).toInt(); ++y)
            for (int x = x0; x < x0 + m.captured(3).toInt(); ++x)
                image.setPixel(x, y, colour);
    }
    return image;
}

TEST_P(DesktopIcon, TheScalableOneDrawsEachPixelAsASquare)
{
    QFile file(QString("%1/%2.svg").arg(GetParam().folder, GetParam().name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    // painted looks only at the rects, so scaling and edge rendering have to be checked in the
    // text.
    EXPECT_TRUE(svg.contains(R"(viewBox="0 0 32 32")"));
    EXPECT_TRUE(svg.contains(R"(shape-rendering="crispEdges")"));
    expectSame(painted(svg), picture(GetParam()), "the SVG");
}

INSTANTIATE_TEST_SUITE_P(Programs, DesktopIcon, testing::ValuesIn(icons),
                         [](const testing::TestParamInfo<Icon>& info) { return std::string(info.param.name); });

// The darkest channel decides: (200, 210, 255) is light, (199, 255, 255) is not.
bool light(QRgb p) { return qMin(qRed(p), qMin(qGreen(p), qBlue(p))) >= 200; }
bool ink(QRgb p) { return (p & RGB_MASK) == 0; }

TEST(MoxDesktopIcon, IsTheProgramIconWithoutStrayLightPixels)
{
    const QImage icon = loaded(ICONS_MOX_DIR "/mox.ico");
    const QImage png = picture(icons[1]);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const QRgb paper = icon.pixel(3, 3);
    int dropped = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = png.pixel(x, y);
            if (p != icon.pixel(x, y)) {
                // Only light pixels go, and they become paper.
                EXPECT_TRUE(light(icon.pixel(x, y)) && p == paper) << x << "," << y;
                ++dropped;
            }
            if (p == paper || !light(p))
                continue;
            // A light pixel that stays borders the drawing, as its soft edge.
            bool bordersDrawing = false;
            // The square is cut off at the picture's edge: for x = 0 it covers columns 0 and 1.
            // The pixel itself is included but is light, so it cannot vouch for itself.
            for (int ny = qMax(0, y - 1); ny <= qMin(31, y + 1); ++ny)
                for (int nx = qMax(0, x - 1); nx <= qMin(31, x + 1); ++nx) {
                    const QRgb n = png.pixel(nx, ny);
                    bordersDrawing |= n != paper && !ink(n) && !light(n);
                }
            EXPECT_TRUE(bordersDrawing) << "stray light pixel at " << x << "," << y;
        }
    // An unchanged copy of the program icon would pass the loop if it had no stray pixels, so at
    // least one must differ.
    EXPECT_GT(dropped, 0);
}

} // namespace
