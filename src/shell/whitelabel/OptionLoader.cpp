/*
 * Passes each value to save() unconverted and accepts it whatever its type; only the log line
 * turns it into text.
 */
#include "shell/whitelabel/OptionLoader.h"

#include "shell/Debug.h"

OptionLoader::OptionLoader(WhiteLabelContext& context)
    : AbstractResourceLoader(context, QStringLiteral("options.json"), QStringLiteral("options"))
{
}

bool OptionLoader::onValueObject(const QString& name, const QVariant& value)
{
    save(name, value);
    Debug::info(this, QStringLiteral("Set option '") + name + QStringLiteral("' with value: ") + value.toString());
    return true;
}
