#include "shell/whitelabel/FontRegistry.h"

#include <QFontDatabase>
#include <QRawFont>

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

std::optional<QFont> FontRegistry::faceOfFile(const QString& path)
{
    if (const auto known = _files.constFind(path); known != _files.constEnd())
        return *known;
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    std::optional<QFont> face;
    if (id >= 0 && !families.isEmpty()) {
        // The style name picks the very face of the file ("Light", "Medium");
        // weight and slant follow it for code that looks at those alone.
        const QString family = families.first();
        const QString style = QRawFont(path, 12).styleName();
        face = QFont(family);
        face->setStyleName(style);
        face->setWeight(QFont::Weight(QFontDatabase::weight(family, style)));
        face->setItalic(QFontDatabase::italic(family, style));
    }
    _files.insert(path, face);
    return face;
}
