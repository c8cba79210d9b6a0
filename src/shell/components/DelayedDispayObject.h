#pragma once

#include "platform/DisplayObject.h"

#include <QByteArray>
#include <memory>

class VectorPicture;

// Holder of a brand vector picture: has its final box size from the start,
// shows an invisible placeholder of that size and, once the picture's bytes
// have been decoded (later, on the event loop), the picture stretched to the
// box in its place. Bytes that do not decode leave the placeholder, so the
// holder keeps its box size either way.
class DelayedDispayObject : public DisplayObject
{
    Q_OBJECT

public:
    DelayedDispayObject(qreal width, qreal height, const QByteArray& bytes, DisplayObject* parent = nullptr);
    ~DelayedDispayObject() override;

    qreal boxWidth() const { return _boxWidth; }
    qreal boxHeight() const { return _boxHeight; }
    bool isDecoded() const { return _picture != nullptr; }

private:
    void decode();

    qreal _boxWidth;
    qreal _boxHeight;
    QByteArray _bytes;
    DisplayObject* _placeholder;
    VectorPicture* _picture = nullptr;
};
