#include "wizard/Scaler.h"

#include <algorithm>
#include <cmath>
#include <limits>

Scaler::State Scaler::s;

qint32 Scaler::truncate(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Downloaded positions may lie far outside any stage; converting those
    // to 32 bits would be undefined, so they stop at the range's ends.
    constexpr double lowest = std::numeric_limits<qint32>::min(), highest = std::numeric_limits<qint32>::max();
    return qint32(std::clamp(std::trunc(value), lowest, highest));
}

void Scaler::SETUP_SCALE(double scaleFactor, double jsonCoordsResizeFac, qint32 designResolutionWidth,
                         qint32 designResolutionHeight, qint32 stageWidth, qint32 stageHeight)
{
    State n;
    n.stageHeight = stageHeight;
    n.stageWidth = stageWidth;
    n.designWidth = designResolutionWidth;
    n.designHeight = designResolutionHeight;
    n.scaleFactor = scaleFactor;
    n.jsonFactor = jsonCoordsResizeFac;
    n.centerX = truncate(stageWidth / 2.0);
    n.centerY = truncate(stageHeight / 2.0);
    n.widthDelta = stageWidth * 0.5 - designResolutionWidth * scaleFactor * 0.5;
    n.heightDelta = stageHeight * 0.5 - designResolutionHeight * scaleFactor * 0.5;
    const qint32 w = truncate(designResolutionWidth * scaleFactor);
    n.viewHeight = truncate(designResolutionHeight * scaleFactor);
    n.viewTop = 0;
    n.viewLeft = truncate(stageWidth * 0.5 - std::min(stageWidth, w) * 0.5);
    n.viewRight = n.viewLeft + std::min(stageWidth, w);
    n.viewWidth = n.viewRight - n.viewLeft;
    s = n;
}

// Before the first set-up the JSON factor is not a number, so every mapping gives 0.
qint32 Scaler::getScaledValue(double value)
{
    return truncate((value * s.scaleFactor) * s.jsonFactor);
}

qint32 Scaler::getAbs_x(qint32 value)
{
    return truncate(s.widthDelta + (value * s.scaleFactor) * s.jsonFactor);
}

qint32 Scaler::getAbs_y(qint32 value)
{
    return truncate(s.heightDelta + (value * s.scaleFactor) * s.jsonFactor);
}
