/*
 * Converts each dimension entry to pixels and saves the result as a double, finishing every entry
 * synchronously.
 */
#include "shell/whitelabel/DimensionLoader.h"

#include "shell/DimensionsUtil.h"
#include "shell/Debug.h"

DimensionLoader::DimensionLoader(WhiteLabelContext& context)
    : AbstractResourceLoader(context, QStringLiteral("dimens.json"), QStringLiteral("dimens"))
{
}

bool DimensionLoader::onValueObject(const QString& name, const QVariant& value)
{
    // A resolved reference arrives as the pixel number saved earlier; without a unit in its text,
    // it is not scaled by density again.
    const double pixels = DimensionsUtil::instance().unitToPx(value.toString());
    save(name, pixels);
    Debug::info(this, QStringLiteral("Registered dimension ") + name
                          + QStringLiteral(" as ") + QString::number(pixels) + QStringLiteral("px (")
                          + value.toString() + QLatin1Char(')'));
    return true;
}
