#pragma once

#include "wizard/SpriteMobile.h"

// A container that turns about its vertical axis (through its origin) with
// perspective, as a card does: its transform is a rotation about the y axis.
// It is not scaled itself; its children are.
class Sprite3D : public SpriteMobile
{
    Q_OBJECT
    Q_PROPERTY(qreal rotationY READ rotationY WRITE setRotationY)

public:
    explicit Sprite3D(DisplayObject* parent = nullptr) : SpriteMobile(parent) {}

    // Radians; 0 faces the viewer.
    qreal rotationY() const { return _rotationY; }
    void setRotationY(qreal radians);

private:
    qreal _rotationY = 0;
};
