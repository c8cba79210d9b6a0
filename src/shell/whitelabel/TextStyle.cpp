/*
 * Turns the optional fields of a text style into Qt values, with a fallback for what is unset.
 */
#include "shell/whitelabel/TextStyle.h"

#include "shell/whitelabel/FontRegistry.h"

QFont TextStyle::toFont() const
{
    return FontRegistry::instance().font(font.value_or(QString()), size.value_or(0));
}

Qt::Alignment TextStyle::alignment() const
{
    const QString a = align.value_or(QString());
    if (a == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (a == QLatin1String("right"))
        return Qt::AlignRight;
    if (a == QLatin1String("justify"))
        return Qt::AlignJustify;
    // An unset or unknown align value also ends here.
    return Qt::AlignLeft;
}
