#include "shell/whitelabel/OptionLoader.h"

#include "shell/whitelabel/ResourceLog.h"

OptionLoader::OptionLoader(WhiteLabelContext& context)
    : AbstractResourceLoader(context, QStringLiteral("options.json"), QStringLiteral("options"))
{
}

bool OptionLoader::onValueObject(const QString& name, const QVariant& value)
{
    save(name, value);
    ResourceLog::info(QStringLiteral("OptionLoader"),
                      QStringLiteral("Set option '") + name + QStringLiteral("' with value: ") + value.toString());
    return true;
}
