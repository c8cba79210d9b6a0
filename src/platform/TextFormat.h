#pragma once

#include <QColor>
#include <QFont>

// How a text field draws its text: font (family, pixel size, weight), colour,
// horizontal alignment and extra space between lines in pixels.
struct TextFormat
{
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
    qreal leading = 0;
};
