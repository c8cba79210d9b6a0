#include "wizard/PaintedScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QTransform turnedAndScaled(qreal degrees, qreal scale)
{
    return QTransform().rotate(degrees).scale(scale, scale);
}

} // namespace

TEST(PaintedScale, TheFirstPaintIsNoChange)
{
    PaintedScale painted;
    EXPECT_FALSE(painted.changes(QTransform::fromScale(2, 2)));
}

TEST(PaintedScale, AMoveIsNoChangeWhileAScaleOrATurnIs)
{
    PaintedScale painted;
    painted.changes(QTransform::fromScale(0.5, 0.5));
    EXPECT_FALSE(painted.changes(QTransform(0.5, 0, 0, 0.5, 120, -40))) << "moved";
    EXPECT_TRUE(painted.changes(QTransform::fromScale(0.5001, 0.5001))) << "zoomed";
    EXPECT_TRUE(painted.changes(turnedAndScaled(3, 0.5001))) << "turned";
}

// An upright scale worked out from a turned transform carries the turn's
// rounding in its last bits; that is the same scale, not a zoom.
TEST(PaintedScale, ScalesApartOnlyInTheirLastBitsAreTheSame)
{
    PaintedScale painted;
    const qreal scale = 768.0 / 820;
    painted.changes(QTransform::fromScale(scale, scale));
    for (int step = 1; step <= 4; ++step) {
        const qreal rounded = std::nextafter(scale, step % 2 ? 2.0 : 0.0) * (1 + step * 1e-15);
        EXPECT_FALSE(painted.changes(QTransform::fromScale(rounded, rounded))) << step;
    }
}
