// The PNG icons that the desktop shows are the program's own icon: the 32 x 32
// one pixel for pixel, the 16 x 16 one its 2 x 2 averages.
#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage loaded(const char* name)
{
    QImage image(QString(MOX_RES_DIR "/") + name);
    return image.convertToFormat(QImage::Format_RGB32);
}

using Channel = int (*)(QRgb);
constexpr Channel channels[] = {qRed, qGreen, qBlue};

// The mean of one colour channel over the 2 x 2 square at (2x, 2y).
int averaged(const QImage& image, int x, int y, Channel channel)
{
    int sum = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            sum += channel(image.pixel(2 * x + dx, 2 * y + dy));
    return sum / 4;
}

TEST(MoxDesktopIcon, TheLargeOneIsTheProgramsIconPixelForPixel)
{
    const QImage icon = loaded("mox.ico");
    const QImage png = loaded("mox-32.png");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    ASSERT_EQ(png.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(png.pixel(x, y), icon.pixel(x, y)) << x << "," << y;
}

TEST(MoxDesktopIcon, TheSmallOneIsTheProgramsIconHalved)
{
    const QImage icon = loaded("mox.ico");
    const QImage png = loaded("mox-16.png");
    ASSERT_EQ(png.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (Channel channel : channels)
                ASSERT_NEAR(channel(png.pixel(x, y)), averaged(icon, x, y, channel), 1) << x << "," << y;
}

} // namespace
