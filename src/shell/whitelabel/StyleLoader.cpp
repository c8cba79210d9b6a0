/*
 * Turns each style entry into a TextStyle and saves it wrapped in a QVariant. Each property is set
 * only if field() finds a value, so a style can be partial and its users must handle unset
 * properties.
 */
#include "shell/whitelabel/StyleLoader.h"

#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/ColorLoader.h"
#include "shell/Debug.h"
#include "shell/whitelabel/TextStyle.h"

namespace {
// A field that is absent or null leaves its property unset.
std::optional<QVariant> field(const QVariantMap& style, const char* key)
{
    const QVariant value = style.value(QLatin1String(key));
    // A missing key gives an invalid QVariant, a JSON null a valid but null one, so both are
    // tested.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value;
}
} // namespace

StyleLoader::StyleLoader(WhiteLabelContext& context)
    : AbstractResourceLoader(context, QStringLiteral("styles.json"), QStringLiteral("styles"))
{
}

bool StyleLoader::onValueObject(const QString& name, const QVariant& value)
{
    // A value that is no object gives an empty map, and a style with nothing set is still saved.
    const QVariantMap fields = value.toMap();
    TextStyle style;
    if (const auto font = field(fields, "fontName"))
        style.font = font->toString();
    if (const auto color = field(fields, "fontColor"))
        style.color = ColorLoader::toColor(*color);
    if (const auto size = field(fields, "fontSize"))
        style.size = DimensionsUtil::instance().unitToPx(size->toString());
    if (const auto align = field(fields, "fontAlign"))
        style.align = align->toString();
    if (const auto leading = field(fields, "lineHeight"))
        style.leading = leading->toDouble();
    save(name, QVariant::fromValue(style));
    // The colour is logged in hexadecimal without padding: 255 appears as ff.
    Debug::info(this, QStringLiteral("Created style '%1' with: {align: %2, font: %3, color: %4, size: %5}")
                          .arg(name, style.align.value_or(QStringLiteral("null")),
                               style.font.value_or(QStringLiteral("null")),
                               style.color ? QString::number(*style.color, 16) : QStringLiteral("null"),
                               style.size ? QString::number(*style.size) : QStringLiteral("null")));
    return true;
}
