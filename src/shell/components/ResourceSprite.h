#pragma once

#include "platform/DisplayObject.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/TextStyle.h"

#include <QVariant>
#include <memory>

// Base of the screens and widgets that take brand resources: looks resources
// up by id in the one resource context. Such an object may be built before
// the context has loaded; its lookups fail until then (code 3), and the
// context's errors reach the caller unchanged.
class ResourceSprite : public DisplayObject
{
    Q_OBJECT

public:
    explicit ResourceSprite(DisplayObject* parent = nullptr);

protected:
    // The context's answer for the id, unchanged (see WhiteLabelContext).
    QVariant getResource(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;

    quint32 getColor(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;
    double getDimension(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;
    TextStyle getStyle(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;
    QString getString(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;
    // A new picture display object that the caller owns.
    std::unique_ptr<DisplayObject> getDrawable(const QString& id,
                                               unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;
};
