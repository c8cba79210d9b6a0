/*
 * Passes each text to save() exactly as received, logs it and accepts it; nothing here parses or
 * checks the content.
 */
#include "shell/whitelabel/StringLoader.h"

#include "shell/Debug.h"

StringLoader::StringLoader(WhiteLabelContext& context)
    : AbstractResourceLoader(context, QStringLiteral("strings.json"), QStringLiteral("strings"))
{
}

bool StringLoader::onValueObject(const QString& name, const QVariant& value)
{
    save(name, value);
    Debug::info(this, QStringLiteral("Loaded string '") + name + QStringLiteral("' with value: ") + value.toString());
    return true;
}
