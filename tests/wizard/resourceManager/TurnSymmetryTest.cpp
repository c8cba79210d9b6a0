/*
 * Puts pictures and rectangles through TurnSymmetry::of and compares the answers with a table. The
 * two true rows hold the same disc, once as a whole picture and once inside an atlas, so what lies
 * beside the rectangle must not count. The false rows differ in place, markings, shape, corners or
 * emptiness.
 */
#include "wizard/resourceManager/TurnSymmetry.h"

#include "support/ShadedDisc.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The picture comes by value, so painting detaches this copy and the caller's `disc` stays
// unmarked for the later rows.
QImage withPainting(QImage picture, const std::function<void(QPainter&)>& paint)
{
    QPainter p(&picture);
    paint(p);
    return picture;
}

} // namespace

TEST(TurnSymmetry, OnlyAShadedDiscAboutTheCentreOfASquareLooksTheSameTurned)
{
    const QSize square(120, 120);
    const QPointF middle(60, 60);
    const QImage disc = shadedDisc(square, middle, 58);
    QImage opaque(square, QImage::Format_RGB32);
    opaque.fill(QColor(20, 40, 110));
    // The disc as one picture of an atlas, beside another.
    QImage atlas(260, 140, QImage::Format_ARGB32_Premultiplied);
    atlas.fill(QColor(200, 10, 10));
    {
        QPainter p(&atlas);
        // Source mode writes the disc's clear corners over the red; blending would leave red
        // there.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(130, 10, disc);
    }

    const struct
    {
        const char* name;
        QImage picture;
        QRect rect;
        bool symmetric;
    } cases[] = {
        {"shaded disc", disc, disc.rect(), true},
        {"in an atlas", atlas, QRect(130, 10, 120, 120), true},
        {"off centre", shadedDisc(square, middle + QPointF(2, 0), 56), disc.rect(), false},
        {"with a dot", withPainting(disc, [](QPainter& p) { p.fillRect(80, 50, 2, 2, Qt::white); }), disc.rect(), false},
        {"with stripes",
         withPainting(disc,
                      [](QPainter& p) {
                          // SourceAtop keeps the alpha beneath, so the stripes colour the disc
                          // while its corners stay clear.
                          p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
                          for (int x = 0; x < 120; x += 12)
                              p.fillRect(x, 0, 5, 120, Qt::black);
                      }),
         disc.rect(), false},
        {"not a square", shadedDisc(QSize(120, 100), QPointF(60, 50), 48), QRect(0, 0, 120, 100), false},
        {"solid corners", opaque, opaque.rect(), false},
        {"empty", disc, QRect(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TurnSymmetry::of(c.picture, c.rect), c.symmetric) << c.name;
}
