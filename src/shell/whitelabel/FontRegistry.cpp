#include "shell/whitelabel/FontRegistry.h"

FontRegistry& FontRegistry::instance()
{
    static FontRegistry registry;
    return registry;
}

void FontRegistry::registerFont(const QString& fontName, const QFont& face)
{
    _faces.insert(fontName, face);
}

QFont FontRegistry::font(const QString& fontName, double pixelSize) const
{
    QFont font = _faces.value(fontName, QFont(fontName));
    if (pixelSize > 0)
        font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}
