#pragma once

#include "shell/whitelabel/AbstractResourceLoader.h"

// Options: any JSON value (boolean, text, number), stored as the file holds it.
class OptionLoader : public AbstractResourceLoader
{
public:
    explicit OptionLoader(WhiteLabelContext& context);

protected:
    bool onValueObject(const QString& name, const QVariant& value) override;
};
