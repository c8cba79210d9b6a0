#pragma once

#include "platform/DisplayObject.h"

// A band over an edge of a scrolling area that darkens what scrolls beneath:
// a vertical gradient of one colour, opaque at one edge and clear at the
// other, multiplied onto the pixels below.
class ConversionShadingBand : public DisplayObject
{
    Q_OBJECT

public:
    // `opaqueAtTop`: the top edge is opaque (the band over the area's top).
    ConversionShadingBand(double width, double height, quint32 color, bool opaqueAtTop);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
