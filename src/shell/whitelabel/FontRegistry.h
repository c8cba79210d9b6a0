#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <optional>

// The text renderer's table of brand fonts: the font loader registers each
// font of the brand's font library under the name that text styles ask for
// ("Roboto Light"), together with the family, weight and style that the font
// file really has, so that a style naming it draws with that very face.
class FontRegistry
{
public:
    static FontRegistry& instance();

    // The face of a font file, added to the font database on first use
    // (once per process, however often the brand loads); nullopt when the
    // file holds no usable font.
    std::optional<QFont> faceOfFile(const QString& path);
    void registerFont(const QString& fontName, const QFont& face);
    bool contains(const QString& fontName) const { return _faces.contains(fontName); }
    // The registered face at the given pixel size; a plain family of that
    // name when nothing is registered under it.
    QFont font(const QString& fontName, double pixelSize) const;

private:
    FontRegistry() = default;
    QHash<QString, QFont> _faces;
    QHash<QString, std::optional<QFont>> _files;
};
