#pragma once

#include "platform/DisplayObject.h"

#include <QPointer>

// The home position of one display object that a view built itself: where
// it stood when the record was made.
class GenericContainer
{
public:
    explicit GenericContainer(DisplayObject* o = nullptr)
        : _displayObj(o), _initialX(o ? o->x() : 0), _initialY(o ? o->y() : 0)
    {
    }

    DisplayObject* displayObj() const { return _displayObj; }
    qreal initialX() const { return _initialX; }
    qreal initialY() const { return _initialY; }

private:
    QPointer<DisplayObject> _displayObj;
    qreal _initialX;
    qreal _initialY;
};
