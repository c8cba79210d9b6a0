#include "wizard/resourceManager/RoundExtent.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double M = RoundExtent::MARGIN;

QImage clear(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// A disc solid out to `solid` whose rim fades out by `rim`, about `centre`.
QImage disc(QSize size, QPointF centre, double solid, double rim)
{
    QImage picture = clear(size);
    QPainter p(&picture);
    QRadialGradient fade(centre, solid + rim);
    fade.setColorAt(0, QColor(90, 60, 200));
    fade.setColorAt(solid / (solid + rim), QColor(90, 60, 200));
    fade.setColorAt(1, QColor(90, 60, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawEllipse(centre, solid + rim, solid + rim);
    return picture;
}

} // namespace

TEST(RoundExtent, ReachAndCoreOfDiscsSquaresAndClearPictures)
{
    QImage opaque(60, 40, QImage::Format_RGB32);
    opaque.fill(Qt::darkBlue);
    QImage full = clear(QSize(60, 40));
    full.fill(Qt::red);
    const double halfDiagonal = std::hypot(60, 40) / 2;
    struct Case
    {
        const char* name;
        QImage picture;
        double reach, core; // expected to within a pixel
    } cases[] = {
        {"soft disc", disc({100, 100}, {50, 50}, 30, 15), 45 + M, 30 - M},
        {"disc filling its square", disc({80, 80}, {40, 40}, 34, 6), 40 + M, 34 - M},
        // A body off the centre: solid nowhere about the centre.
        {"body in a corner", disc({100, 100}, {20, 20}, 8, 2), std::hypot(30, 30) + 10 + M, 0},
        {"without alpha", opaque, halfDiagonal + M, 20 - M},
        {"opaque with alpha", full, halfDiagonal + M, 20 - M},
        {"clear", clear({50, 50}), 0, 0},
    };
    for (const Case& c : cases) {
        const RoundExtent extent = RoundExtent::of(c.picture, c.picture.rect());
        EXPECT_NEAR(extent.reach, c.reach, 1) << c.name;
        EXPECT_NEAR(extent.core, c.core, 1) << c.name;
    }
    EXPECT_EQ(RoundExtent::of(full, QRect()).reach, 0);
}

// Everything visible lies within the reach and everything within the core
// is opaque, each with its margin kept; in an atlas, about the rectangle's
// own centre, whatever lies beside it.
TEST(RoundExtent, HoldsEveryVisiblePixelAndOnlyOpaqueOnesAboutTheRectanglesCentre)
{
    const QImage picture = disc({90, 70}, {47, 33}, 22, 9);
    QImage atlas = clear(QSize(200, 120));
    atlas.fill(Qt::green);
    QPainter painter(&atlas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(60, 30), picture);
    const RoundExtent alone = RoundExtent::of(picture, picture.rect());
    const RoundExtent inAtlas = RoundExtent::of(atlas, QRect(60, 30, 90, 70));
    EXPECT_EQ(inAtlas.reach, alone.reach);
    EXPECT_EQ(inAtlas.core, alone.core);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const double d = std::hypot(x + 0.5 - 45, y + 0.5 - 35);
            const int alpha = qAlpha(picture.pixel(x, y));
            if (alpha > 0) {
                ASSERT_LE(d, alone.reach - M) << x << "," << y;
            }
            if (alpha < 255) {
                ASSERT_GE(d, alone.core + M) << x << "," << y;
            }
        }
}
