#include "shell/components/DelayedDispayObject.h"

#include "shell/whitelabel/VectorPicture.h"

#include <QMetaObject>

DelayedDispayObject::DelayedDispayObject(qreal width, qreal height, const QByteArray& bytes, DisplayObject* parent)
    : DisplayObject(parent),
      _boxWidth(width),
      _boxHeight(height),
      _bytes(bytes),
      _placeholder(new DisplayObject(this))
{
    // An invisible rectangle still counts for the bounds: the box size holds
    // before the picture is there.
    _placeholder->graphics().beginFill(0x000000, 0.0);
    _placeholder->graphics().drawRect(0, 0, width, height);
    _placeholder->graphics().endFill();
    QMetaObject::invokeMethod(this, &DelayedDispayObject::decode, Qt::QueuedConnection);
}

DelayedDispayObject::~DelayedDispayObject() = default;

void DelayedDispayObject::decode()
{
    std::unique_ptr<VectorPicture> picture = VectorPicture::decode(_bytes);
    if (!picture)
        return;
    picture->setWidth(_boxWidth);
    picture->setHeight(_boxHeight);
    _picture = picture.get();
    addChild(std::move(picture));
    delete _placeholder; // a child of this object until now
    _placeholder = nullptr;
}
