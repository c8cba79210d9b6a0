#pragma once

#include "shell/whitelabel/AbstractResourceLoader.h"

// Strings: texts stored as the file holds them, markup and break markers included.
class StringLoader : public AbstractResourceLoader
{
public:
    explicit StringLoader(WhiteLabelContext& context);

protected:
    bool onValueObject(const QString& name, const QVariant& value) override;
};
