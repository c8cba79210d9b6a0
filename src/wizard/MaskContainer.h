#pragma once

#include "wizard/SpriteMobile.h"

#include <QPainterPath>
#include <QPointer>

// A container whose content shows only inside its mask: Graphics View's
// child clipping to the mask's current rectangle. The mask is any display
// object of the same tree (usually one of the container's own layers); it is
// measured at every paint, so a mask that moves or tilts carries the window
// with it, and it draws nothing itself. Without a mask nothing is clipped.
class MaskContainer : public SpriteMobile
{
    Q_OBJECT

public:
    explicit MaskContainer(DisplayObject* parent = nullptr) : SpriteMobile(parent) {}

    void setMask(DisplayObject* mask);
    DisplayObject* mask() const { return _mask.data(); }
    // The windows the mask's shapes cut, in this container's units (empty:
    // nothing shows), and their bounds.
    QPainterPath maskPath() const;
    QRectF maskRect() const;

    QRectF boundingRect() const override;

protected:
    QPainterPath shape() const override;

private:
    QPointer<DisplayObject> _mask;
};
