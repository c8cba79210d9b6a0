/*
 * Fills a rectangle once with a vertical gradient and multiplies it onto the scene whenever it is
 * painted.
 */
#include "calculator/conversion/ConversionShadingBand.h"

#include <QLinearGradient>
#include <QPainter>

ConversionShadingBand::ConversionShadingBand(double width, double height, quint32 color, bool opaqueAtTop)
{
    QColor opaque = QColor::fromRgb(color);
    QColor clear = opaque;
    // Same colour with zero alpha, so along the band only the opacity changes.
    clear.setAlpha(0);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, opaqueAtTop ? opaque : clear);
    gradient.setColorAt(1, opaqueAtTop ? clear : opaque);
    graphics().beginFill(QBrush(gradient));
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    setMouseEnabled(false); // a look only: the area beneath takes the drags
}

void ConversionShadingBand::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Saving and restoring the painter keeps the multiply mode from leaking into items painted
    // later.
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    DisplayObject::paint(painter, option, widget);
    painter->restore();
}
