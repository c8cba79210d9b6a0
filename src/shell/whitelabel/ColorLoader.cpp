/*
 * Turns each colour entry into a 32-bit number and saves it at once, so the walk goes on without
 * waiting.
 */
#include "shell/whitelabel/ColorLoader.h"

#include "shell/Debug.h"

#include <cmath>

ColorLoader::ColorLoader(WhiteLabelContext& context)
    : AbstractResourceLoader(context, QStringLiteral("colors.json"), QStringLiteral("colors"))
{
}

quint32 ColorLoader::toColor(const QVariant& value)
{
    const QString text = value.toString().trimmed();
    bool ok = false;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        // Digits beyond 32 bits are cut from the top: 0x1FF000000 gives 0xFF000000. Above 64 bits
        // the parse fails and gives 0.
        const quint64 number = text.mid(2).toULongLong(&ok, 16);
        return ok ? quint32(number) : 0;
    }
    // The remainder is taken before the cast to keep huge values within qint64: 4294967297.5
    // becomes 1.5 and then 1, while -1 wraps to 4294967295.
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return 0;
    // Whole-number conversion as into an unsigned 32-bit field: fraction cut, wrapped.
    return quint32(qint64(std::trunc(std::fmod(number, 4294967296.0))));
}

bool ColorLoader::onValueObject(const QString& name, const QVariant& value)
{
    const quint32 color = toColor(value);
    save(name, color);
    Debug::info(this, QStringLiteral("Registered color ") + value.toString()
                          + QStringLiteral(" as '") + name + QLatin1Char('\''));
    return true;
}
