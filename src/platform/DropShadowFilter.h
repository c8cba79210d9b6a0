#pragma once

#include <QtGlobal>

// A drop shadow under what a display object draws: offset by `distance`
// along `angle` (degrees, 90 is straight down), in `color` at `alpha`,
// softened over blurX x blurY pixels.
struct DropShadowFilter
{
    qreal distance = 4;
    qreal angle = 45;
    quint32 color = 0x000000;
    qreal alpha = 1;
    qreal blurX = 4;
    qreal blurY = 4;
    qreal strength = 1;
    int quality = 1;
};
