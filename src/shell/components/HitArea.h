#pragma once

#include <QRectF>
#include <memory>

class DisplayObject;
class QGraphicsItem;

// Where a control takes presses: a transparent rectangle over what it draws,
// never smaller than MIN_SIZE stage pixels either way, so that a mouse can
// hit a small badge or arrow at the desktop's density.
class HitArea
{
public:
    static constexpr qreal MIN_SIZE = 24;

    // The rectangle grown about its centre to at least MIN_SIZE stage pixels
    // each way; its units are `pixelsPerUnit` stage pixels wide.
    static QRectF atLeastMinimum(const QRectF& rect, qreal pixelsPerUnit);
    // A transparent shape over that rectangle, for the control to add.
    static std::unique_ptr<DisplayObject> covering(const QRectF& rect, qreal pixelsPerUnit);
    // Makes the shape that transparent rectangle, in the shape's own units.
    static void cover(DisplayObject& shape, const QRectF& rect, qreal pixelsPerUnit);

    // Marks a shape that takes presses but shows nothing, so that what
    // measures the shown content (a list's wheel) can leave it out.
    static void mark(DisplayObject& shape);
    static bool isHitArea(const QGraphicsItem& item);

private:
    static constexpr int DATA_KEY = 0x4854; // QGraphicsItem::data key of the mark
};
