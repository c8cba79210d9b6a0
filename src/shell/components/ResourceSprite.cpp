#include "shell/components/ResourceSprite.h"

#include "shell/whitelabel/WhiteLabelContext.h"

// The context is asked afresh on every lookup rather than kept: it is the one
// instance either way, and a kept pointer would dangle after dispose().
ResourceSprite::ResourceSprite(DisplayObject* parent) : DisplayObject(parent) {}

QVariant ResourceSprite::getResource(const QString& id, unsigned resourceIndex) const
{
    return WhiteLabelContext::instance().getResource(id, resourceIndex);
}

quint32 ResourceSprite::getColor(const QString& id, unsigned resourceIndex) const
{
    return WhiteLabelContext::instance().getColor(id, resourceIndex);
}

double ResourceSprite::getDimension(const QString& id, unsigned resourceIndex) const
{
    return WhiteLabelContext::instance().getDimension(id, resourceIndex);
}

TextStyle ResourceSprite::getStyle(const QString& id, unsigned resourceIndex) const
{
    return WhiteLabelContext::instance().getStyle(id, resourceIndex);
}

QString ResourceSprite::getString(const QString& id, unsigned resourceIndex) const
{
    return WhiteLabelContext::instance().getString(id, resourceIndex);
}

std::unique_ptr<DisplayObject> ResourceSprite::getDrawable(const QString& id, unsigned resourceIndex) const
{
    return WhiteLabelContext::instance().getDrawable(id, resourceIndex);
}
