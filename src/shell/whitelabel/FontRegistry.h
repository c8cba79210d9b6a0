#pragma once

#include <QFont>
#include <QHash>
#include <QString>

// The text renderer's table of brand fonts: the font loader registers each
// font of the brand's font library under the name that text styles ask for
// ("Roboto Light"), together with the family, weight and style that the font
// file really has, so that a style naming it draws with that very face.
class FontRegistry
{
public:
    static FontRegistry& instance();

    void registerFont(const QString& fontName, const QFont& face);
    bool contains(const QString& fontName) const { return _faces.contains(fontName); }
    // The registered face at the given pixel size; a plain family of that
    // name when nothing is registered under it.
    QFont font(const QString& fontName, double pixelSize) const;

private:
    FontRegistry() = default;
    QHash<QString, QFont> _faces;
};
