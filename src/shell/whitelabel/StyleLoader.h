#pragma once

#include "shell/whitelabel/AbstractResourceLoader.h"

// Text styles: objects of "fontName", "fontColor", "fontSize", "fontAlign"
// and "lineHeight", each optional; the brand names fonts and colours by
// reference.
class StyleLoader : public AbstractResourceLoader
{
public:
    explicit StyleLoader(WhiteLabelContext& context);

protected:
    bool onValueObject(const QString& name, const QVariant& value) override;
};
