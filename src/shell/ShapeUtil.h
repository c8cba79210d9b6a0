#pragma once

#include <QtGlobal>
#include <memory>

class DisplayObject;

// Filled shapes without outline; colours are 0xRRGGBB.
class ShapeUtil
{
public:
    // Replaces the container's drawing by a rectangle at (0, 0) with corners
    // of radius roundRadius (0: square corners).
    static void drawRoundRect(DisplayObject& sprite, double roundRadius, double width, double height, quint32 color,
                              double alpha);
    // Replaces the container's drawing by a circle centred on its origin, at alpha 1.
    static void drawCircle(DisplayObject& sprite, double radius, quint32 color);
    // A new container holding a rectangle at (0, 0); veils and invisible placeholders.
    static std::unique_ptr<DisplayObject> drawRect(double width, double height, quint32 color, double alpha);
};
