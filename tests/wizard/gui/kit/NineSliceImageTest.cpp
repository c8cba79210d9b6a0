#include "wizard/gui/kit/NineSliceImage.h"

#include "support/PaintedItem.h"
#include "support/PictureDifference.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A 30 x 30 skin whose corners, edges and centre each have a colour of
// their own, stretchable in its middle ten pixels.
Texture skinTexture()
{
    auto picture = std::make_shared<QImage>(30, 30, QImage::Format_ARGB32_Premultiplied);
    picture->fill(Qt::transparent);
    QPainter painter(picture.get());
    const QColor colours[3][3] = {{Qt::red, Qt::green, Qt::blue},
                                  {Qt::yellow, QColor(40, 40, 40, 200), Qt::cyan},
                                  {Qt::magenta, Qt::white, QColor(255, 128, 0, 128)}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            painter.fillRect(col * 10, row * 10, 10, 10, colours[row][col]);
    return Texture{QStringLiteral("skin"), picture, picture->rect()};
}

const QRect GRID(10, 10, 10, 10);
const QSize CANVAS(220, 160);

QImage painted(NineSliceImage& skin, const QTransform& at)
{
    return paintedItem(skin, CANVAS, Qt::black, at);
}

} // namespace

// Composed once at rest, the skin shows at the nearest whole device pixel
// as its nine pieces drawn there directly.
TEST(NineSliceImage, AtRestItShowsAsItsPiecesDrawnAtTheNearestWholePixel)
{
    struct Case
    {
        QTransform at, whole;
    };
    for (const Case& c : {Case{QTransform::fromTranslate(12.4, 7.6), QTransform::fromTranslate(12, 8)},
                          Case{QTransform(1.5, 0, 0, 1.5, 20.3, 9.8), QTransform(1.5, 0, 0, 1.5, 20, 10)},
                          Case{QTransform(-1, 0, 0, 1, 150.4, 7.6), QTransform(-1, 0, 0, 1, 150, 8)}}) {
        NineSliceImage resting(skinTexture(), GRID);
        resting.setSize({97, 61});
        QImage shown;
        for (int paint = 0; paint < 3; ++paint)
            shown = painted(resting, c.at);
        NineSliceImage direct(skinTexture(), GRID);
        direct.setSize({97, 61});
        const PictureDifference d = pictureDifference(shown, painted(direct, c.whole), 2);
        EXPECT_LE(d.largest, 8) << c.at.m11();
        EXPECT_LT(d.share, 0.002) << c.at.m11();
    }
}

TEST(NineSliceImage, ASkinGivenANewSizeShowsAtThatSize)
{
    NineSliceImage skin(skinTexture(), GRID);
    skin.setSize({97, 61});
    const QTransform at = QTransform::fromTranslate(5, 5);
    for (int paint = 0; paint < 3; ++paint)
        painted(skin, at);
    skin.setSize({140, 96});
    QImage shown;
    for (int paint = 0; paint < 3; ++paint)
        shown = painted(skin, at);
    NineSliceImage fresh(skinTexture(), GRID);
    fresh.setSize({140, 96});
    EXPECT_LE(largestDifference(shown, painted(fresh, at)), 2);
}

// Zooming, each frame at a new scale, the skin is drawn from its pieces at
// that scale, never from a picture composed at an earlier one.
TEST(NineSliceImage, AZoomingSkinShowsAtEachFramesScale)
{
    NineSliceImage zooming(skinTexture(), GRID);
    zooming.setSize({97, 61});
    for (qreal scale : {1.0, 1.0, 1.25, 1.5, 1.75}) {
        const QTransform at(scale, 0, 0, scale, 10, 10);
        const QImage shown = painted(zooming, at);
        NineSliceImage direct(skinTexture(), GRID);
        direct.setSize({97, 61});
        EXPECT_LE(largestDifference(shown, painted(direct, at)), 2) << scale;
    }
}
