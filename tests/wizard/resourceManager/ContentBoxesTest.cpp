/*
 * Tests how a picture's visible parts are covered by rectangles, so that mostly clear pictures can
 * be drawn piece by piece. One generated picture with small dots and a larger body serves both to
 * check the boxes against the pixels and to compare an image drawn through its boxes with the same
 * picture drawn whole. Clear, nearly full and opaque pictures cover the limits of the search.
 */
#include "wizard/ImageMobile.h"
#include "wizard/resourceManager/ContentBoxes.h"

#include "support/PictureDifference.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A new QImage holds undefined pixels, so it has to be filled before anything is painted on it.
QImage clear(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Dots of a few pixels scattered over a clear square, and a body at its top
// edge: the journey's stars and its sun.
QImage sparse()
{
    QImage picture = clear(QSize(200, 160));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 220));
    // The dots are 5 pixels across and far from each other and from the body, so each can have a
    // box of its own.
    for (const QPointF dot : {QPointF(20, 30), QPointF(150, 20), QPointF(60, 120), QPointF(180, 140), QPointF(100, 80)})
        p.drawEllipse(dot, 2.5, 2.5);
    p.setBrush(QColor(255, 200, 48));
    // The body touches the top edge, where a box has no room for a clear margin; visibleOutside
    // allows for this.
    p.drawEllipse(QRectF(80, 0, 40, 40));
    p.setPen(Qt::black);
    p.drawText(QRectF(80, 10, 40, 20), Qt::AlignCenter, QStringLiteral("Sun"));
    return picture;
}

// True as soon as one pixel that is not fully clear lies in no box, or too close to the border of
// its box.
bool visibleOutside(const QImage& picture, const std::vector<QRect>& boxes, int margin)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0)
                continue;
            // A pixel has to keep the margin from its box's border, unless it lies within the
            // margin of the picture's own edge, where being in the box is enough. The body's pixel
            // at (100, 0) is such a case: no box can reach above row 0.
            const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const QRect& box) {
                return box.adjusted(margin, margin, -margin, -margin).contains(x, y)
                       || (box.contains(x, y) && !QRect(QPoint(), picture.size()).adjusted(margin, margin, -margin, -margin).contains(x, y));
            });
            if (!inside)
                return true;
        }
    return false;
}

// Draws the picture on a dark ground either through ImageMobile or with one drawImage call, with
// the same transformation, so that any difference comes from the way of drawing.
QImage turned(const QImage& atlas, qreal angle, qreal zoom, bool smooth, qreal scale, bool byBoxes)
{
    QImage target(240, 240, QImage::Format_ARGB32_Premultiplied);
    target.fill(QColor(16, 24, 64));
    QPainter painter(&target);
    // Painter transformations act on the picture in reverse order: it is first shifted by half its
    // size, then zoomed and turned, and at last moved to the middle of the target.
    painter.translate(120, 120);
    painter.rotate(angle);
    painter.scale(zoom, zoom);
    painter.translate(-atlas.width() / 2.0, -atlas.height() / 2.0);
    const Texture texture{QStringLiteral("t"), std::make_shared<const QImage>(atlas), atlas.rect(), scale};
    if (byBoxes) {
        ImageMobile image(texture);
        image.setSmoothing(smooth);
        image.paint(&painter, nullptr, nullptr);
    } else {
        // A scaled atlas is smoothed even when smoothing is off, so only the case without
        // smoothing at scale 1 is sampled without it.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth || scale != 1);
        painter.drawImage(QRectF(QPointF(), texture.displaySize()), atlas, atlas.rect());
    }
    return target;
}

} // namespace

TEST(ContentBoxes, BoxesHoldEveryVisiblePixelInsideAClearFrameAndNeverOverlap)
{
    const QImage picture = sparse();
    const std::vector<QRect> boxes = ContentBoxes::of(picture, picture.rect());
    ASSERT_EQ(boxes.size(), 6u) << "five dots and the body, each apart";
    EXPECT_FALSE(visibleOutside(picture, boxes, ContentBoxes::MARGIN));
    // The boxes do not overlap, so the sum of their areas is the area they cover. It has to stay
    // below a tenth of the picture, 3200 of 32000 pixels.
    qint64 area = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        area += qint64(boxes[i].width()) * boxes[i].height();
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
    }
    EXPECT_LT(area, picture.width() * picture.height() / 10);

    // The same inside an atlas: relative to the picture's rectangle.
    QImage atlas = clear(QSize(300, 200));
    // The temporary painter ends with this statement, so the atlas is complete when it is
    // searched.
    QPainter(&atlas).drawImage(QPoint(50, 30), picture);
    EXPECT_EQ(ContentBoxes::of(atlas, QRect(50, 30, 200, 160)), boxes);
}

TEST(ContentBoxes, AClearPictureHasNoBoxAndAFullOrOpaqueOneIsOneWholeBox)
{
    QImage full = clear(QSize(64, 48));
    // Leaves a clear frame of 2 pixels and uses an alpha of only 40: faint pixels count as
    // visible, and so narrow a frame is not cut off.
    QPainter(&full).fillRect(QRect(2, 2, 60, 44), QColor(10, 20, 30, 40));
    QImage opaque(64, 48, QImage::Format_RGB32);
    opaque.fill(Qt::blue);
    struct Case
    {
        const char* name;
        QImage picture;
        std::vector<QRect> boxes;
    } cases[] = {{"clear", clear(QSize(64, 48)), {}},
                 {"nearly full", full, {QRect(0, 0, 64, 48)}},
                 {"without alpha", opaque, {QRect(0, 0, 64, 48)}}};
    for (const Case& c : cases)
        EXPECT_EQ(ContentBoxes::of(c.picture, c.picture.rect()), c.boxes) << c.name;
    // An empty rectangle gives no box, even in a picture with visible pixels.
    EXPECT_TRUE(ContentBoxes::of(full, QRect()).empty());
}

TEST(ContentBoxes, ATurnedImageDrawnBoxByBoxShowsThePixelsOfTheWholePicture)
{
    const QImage picture = sparse();
    struct Case
    {
        qreal angle, zoom;
        bool smooth;
        qreal scale; // atlas pixels per unit
    } cases[] = {{7, 1, true, 0.9}, {33.3, 1, true, 0.9}, {90, 1, true, 1}, {211, 0.6, true, 0.9},
                 {-12, 1.2, true, 0.9}, {45, 1, false, 1}, {-80, 1, true, 2}};
    for (const Case& c : cases) {
        const QImage whole = turned(picture, c.angle, c.zoom, c.smooth, c.scale, false);
        const QImage boxed = turned(picture, c.angle, c.zoom, c.smooth, c.scale, true);
        // The same points are sampled; the raster engine's quick path for the
        // inner rows of a large picture weighs the four pixels in sixteenths,
        // its path near a picture's edge (all of a small box) in 256ths.
        const PictureDifference d = pictureDifference(whole, boxed);
        // A dot cut off at a box's border would differ by up to 239 in red, 255 against the
        // ground's 16, far beyond the rounding allowed here.
        EXPECT_LE(d.largest, 16) << "angle " << c.angle << " zoom " << c.zoom << " smooth " << c.smooth << " scale " << c.scale;
        EXPECT_LT(d.share, 0.01) << "angle " << c.angle << " zoom " << c.zoom << " smooth " << c.smooth << " scale " << c.scale;
    }
}
