#pragma once

#include "shell/whitelabel/AbstractResourceLoader.h"

// Colours: "0x" and hexadecimal digits, or a reference to an earlier colour.
class ColorLoader : public AbstractResourceLoader
{
public:
    explicit ColorLoader(WhiteLabelContext& context);

    // The whole text as a number, "0x" + hexadecimal or decimal (a resolved
    // reference arrives as its number); 0 when the text is no number.
    static quint32 toColor(const QVariant& value);

protected:
    bool onValueObject(const QString& name, const QVariant& value) override;
};
