#include "shell/whitelabel/FontRegistry.h"

#include "shell/Debug.h"
#include "shell/whitelabel/FontStyleName.h"

#include <QFile>
#include <QFontDatabase>

FontRegistry& FontRegistry::instance()
{
    static FontRegistry registry;
    return registry;
}

bool FontRegistry::looksLikeFont(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray tag = file.read(4);
    return tag == QByteArray("\x00\x01\x00\x00", 4) || tag == "OTTO" || tag == "true" || tag == "ttcf";
}

void FontRegistry::registerFile(const QString& fontName, const QString& path)
{
    _fileOfName.insert(fontName, path);
}

QFont FontRegistry::font(const QString& fontName, double pixelSize)
{
    std::optional<QFont> face;
    if (const auto file = _fileOfName.constFind(fontName); file != _fileOfName.constEnd()) {
        const bool firstUse = !_files.contains(*file);
        face = faceOfFile(*file);
        if (!face && firstUse)
            Debug::warning(LogRef(), QStringLiteral("Font %1 draws in a plain face: %2 holds no usable font")
                                         .arg(fontName, *file));
    }
    QFont font = face.value_or(QFont(fontName));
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
        const QString style = FontStyleName::of(path);
        face = QFont(family);
        face->setStyleName(style);
        face->setWeight(QFont::Weight(QFontDatabase::weight(family, style)));
        face->setItalic(QFontDatabase::italic(family, style));
    }
    _files.insert(path, face);
    return face;
}
