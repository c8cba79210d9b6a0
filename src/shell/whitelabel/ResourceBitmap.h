#pragma once

#include "platform/DisplayObject.h"

#include <QImage>

// A bitmap display object over a brand picture. The pixels are shared with
// the drawable loader's stored picture (QImage shares them implicitly), so a
// lookup costs only this object. Drawn with pixel snapping and smoothing; a
// picture without a visible pixel (a placeholder) is not drawn at all.
class ResourceBitmap : public DisplayObject
{
    Q_OBJECT

public:
    explicit ResourceBitmap(QImage image, DisplayObject* parent = nullptr);

    const QImage& image() const { return _image; }
    // Shows other pixels (a picture decoded later, in its place).
    void setImage(QImage image);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QImage _image;
    bool _invisible = true;
};
