#pragma once

#include "platform/DisplayObject.h"

#include <QPointer>

// An object of a tilt parallax group and the x it stood at when the scene
// registered it: the tilt offset is always taken from there.
class DevicePitchControlledObj
{
public:
    explicit DevicePitchControlledObj(DisplayObject* o) : _displayObj(o), _registeredX(o ? o->x() : 0) {}

    DisplayObject* displayObj() const { return _displayObj; }
    qreal registeredX() const { return _registeredX; }

private:
    QPointer<DisplayObject> _displayObj;
    qreal _registeredX;
};
