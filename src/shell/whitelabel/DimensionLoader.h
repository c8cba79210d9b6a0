#pragma once

#include "shell/whitelabel/AbstractResourceLoader.h"

// Dimensions: "16dp" (scaled by the density factor), "70px" or a bare number of pixels.
class DimensionLoader : public AbstractResourceLoader
{
public:
    explicit DimensionLoader(WhiteLabelContext& context);

protected:
    bool onValueObject(const QString& name, const QVariant& value) override;
};
