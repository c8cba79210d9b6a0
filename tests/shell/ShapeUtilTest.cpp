/*
 * Draws shapes on display objects and checks their bounds and rendered pixels.
 */
#include "platform/DisplayObject.h"
#include "shell/ShapeUtil.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Renders on a transparent ground, so a pixel that nothing was drawn on has alpha 0.
QRgb pixel(const DisplayObject& sprite, int x, int y)
{
    return sprite.renderToImage(1.0, Qt::transparent).pixel(x, y);
}

TEST(ShapeUtil, RoundRectReplacesTheEarlierDrawing)
{
    DisplayObject sprite;
    ShapeUtil::drawRoundRect(sprite, 20, 100, 60, 0xFF0000, 1.0);
    EXPECT_EQ(qAlpha(pixel(sprite, 1, 1)), 0); // outside the rounded corner
    EXPECT_EQ(pixel(sprite, 50, 30), qRgb(255, 0, 0));

    ShapeUtil::drawRoundRect(sprite, 0, 40, 30, 0x0000FF, 1.0);
    // The second shape is smaller than the first, 40 x 30 against 100 x 60, so these sizes hold
    // only if the first drawing was cleared.
    EXPECT_EQ(sprite.width(), 40);
    EXPECT_EQ(sprite.height(), 30);
    EXPECT_EQ(pixel(sprite, 0, 0), qRgb(0, 0, 255)); // square corner
}

TEST(ShapeUtil, CircleIsCentredOnTheOrigin)
{
    DisplayObject sprite;
    ShapeUtil::drawCircle(sprite, 10, 0x00FF00);
    EXPECT_EQ(sprite.contentBounds(), QRectF(-10, -10, 20, 20));
}

TEST(ShapeUtil, RectIsANewContainerWithTheGivenAlpha)
{
    const auto veil = ShapeUtil::drawRect(30, 20, 0x000000, 0.65);
    EXPECT_EQ(veil->contentBounds(), QRectF(0, 0, 30, 20));
    // 0.65 * 255 is 165.75; the tolerance accepts 165 to 167.
    EXPECT_NEAR(qAlpha(pixel(*veil, 15, 10)), 0.65 * 255, 1.5);
}

} // namespace
