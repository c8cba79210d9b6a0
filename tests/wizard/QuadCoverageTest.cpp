/*
 * Checks QuadCoverage::fill by pixels. One test fills several quads and compares their alpha with
 * an antialiased QPainter fill of the same polygon; the other shows that writing stops at the
 * given region and that a quad without area leaves clear pixels. The images start with a colour
 * that fill must replace, so an unwritten pixel shows.
 */
#include "wizard/QuadCoverage.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QImage filledWith(QRgb pixel)
{
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(pixel);
    return image;
}

// The raster engine's own antialiased fill of the quad, black on clear.
QImage antialiased(const QPolygonF& quad)
{
    QImage image = filledWith(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(quad);
    return image;
}

// Turns the rectangle about its own centre. QTransform applies the step added last to a point
// first, so the centre goes to the origin, the turn follows and the centre goes back.
QPolygonF turnedRect(QRectF rect, qreal angle)
{
    QTransform t;
    t.translate(rect.center().x(), rect.center().y());
    t.rotate(angle);
    t.translate(-rect.center().x(), -rect.center().y());
    return t.map(QPolygonF(rect));
}

} // namespace

// Opaque black inside, clear outside, and along the edges within a few
// levels of the raster engine's coverage; whichever way the corners run.
TEST(QuadCoverage, FillsAsTheRasterEnginesAntialiasedPolygonDoes)
{
    struct Case
    {
        const char* name;
        QPolygonF quad;
    } cases[] = {{"square at whole pixels", QPolygonF(QRectF(20, 10, 100, 80))},
                 {"square between pixels", QPolygonF(QRectF(20.3, 10.6, 99.5, 80.25))},
                 {"turned a little", turnedRect(QRectF(20, 15, 110, 85), 3)},
                 {"turned the other way", turnedRect(QRectF(30, 20, 90, 70), -37)},
                 {"thin sliver", turnedRect(QRectF(10, 60, 140, 1.5), 8)},
                 {"corners running back", [] {
                      QPolygonF q = turnedRect(QRectF(25, 25, 100, 60), 12);
                      std::reverse(q.begin(), q.end());
                      return q;
                  }()}};
    for (const Case& c : cases) {
        // The starting value has colour in it, so a pixel that fill skips fails the check for
        // black below.
        QImage ours = filledWith(qRgba(1, 2, 3, 4));
        QuadCoverage::fill(ours, c.quad, QRegion(ours.rect()));
        const QImage theirs = antialiased(c.quad);
        int largest = 0;
        qint64 total = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb p = ours.pixel(x, y);
                ASSERT_EQ(p & 0xffffff, 0u) << c.name << ": black, premultiplied";
                const int d = std::abs(qAlpha(p) - qAlpha(theirs.pixel(x, y)));
                largest = std::max(largest, d);
                total += d;
            }
        // One pixel may differ by 16 of 255 levels, but over the 19200 pixels the differences must
        // sum to less than 4800.
        EXPECT_LE(largest, 16) << c.name;
        EXPECT_LT(double(total) / (ours.width() * ours.height()), 0.25) << c.name;
    }
}

TEST(QuadCoverage, WritesOnlyTheRegionAndLeavesItClearForAQuadWithoutArea)
{
    const QPolygonF quad(QRectF(10, 10, 140, 100));
    QImage image = filledWith(qRgba(0, 0, 255, 255));
    // Rows 0 to 11 in full, and columns 140 to 159 below them. Pixel (80, 11) lies in the region
    // and the quad, (80, 5) above the quad and (155, 60) to its right.
    const QRegion region = QRegion(QRect(0, 0, 160, 12)) + QRegion(QRect(140, 12, 20, 108));
    QuadCoverage::fill(image, quad, region);
    EXPECT_EQ(image.pixel(80, 60), qRgba(0, 0, 255, 255)) << "outside the region: untouched";
    EXPECT_EQ(image.pixel(80, 11), qRgba(0, 0, 0, 255));
    EXPECT_EQ(image.pixel(80, 5), 0u);
    EXPECT_EQ(image.pixel(155, 60), 0u);

    // Both pixels read below were opaque before this call, so zero shows they were cleared, not
    // skipped.
    const QPolygonF flat({QPointF(10, 10), QPointF(150, 10), QPointF(150, 10), QPointF(10, 10)});
    QuadCoverage::fill(image, flat, QRegion(image.rect()));
    EXPECT_EQ(image.pixel(80, 10), 0u);
    EXPECT_EQ(image.pixel(80, 60), 0u);
}
