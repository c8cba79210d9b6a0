/*
 * Converts radians to the degrees QTransform expects, building each turn from identity.
 */
#include "wizard/Sprite3D.h"

#include <QTransform>
#include <numbers>

void Sprite3D::setRotationY(qreal radians)
{
    _rotationY = radians;
    QTransform turn;
    turn.rotate(radians * 180 / std::numbers::pi, Qt::YAxis);
    setTransform(turn);
}
