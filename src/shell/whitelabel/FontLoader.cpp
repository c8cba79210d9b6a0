/*
 * Registers brand fonts under the names that text styles can look up. For each set the font
 * library is read before the entries, because an entry names only a font class and the library
 * maps that class to a file. _library is kept from set to set, so later entries can use classes
 * from earlier libraries. Each class is resolved to a file beside its library or in the system's
 * font folders, and then checked and registered.
 */
#include "shell/whitelabel/FontLoader.h"

#include "shell/ApplicationError.h"
#include "shell/whitelabel/FontRegistry.h"
#include "shell/Debug.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <stdexcept>

namespace {
// File name -> path of every font in the system's font folders, gathered once.
const QHash<QString, QString>& systemFonts()
{
    // A function-local static runs the folder scan on the first call only; fonts installed
    // afterwards are not noticed while the program runs.
    static const QHash<QString, QString> fonts = [] {
        QHash<QString, QString> found;
        QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
        folders << QStringLiteral("/usr/share/fonts") << QStringLiteral("/usr/local/share/fonts");
        for (const QString& folder : folders) {
            QDirIterator it(folder, {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                // When two folders hold the same file name, the one found last wins.
                found.insert(it.fileName(), it.filePath());
            }
        }
        return found;
    }();
    return fonts;
}
} // namespace

FontLoader::FontLoader(WhiteLabelContext& context)
    : AbstractResourceLoader(context, QStringLiteral("fonts.json"), QStringLiteral("fonts"))
{
}

void FontLoader::onLoadConfigComplete()
{
    // The entries are not walked yet: both outcomes of this read call nextValueObject(), unless
    // they throw.
    loadResource(getCurrentPath(LIBRARY_FILE));
}

void FontLoader::onLoadResourceComplete(const QByteArray& bytes, const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw ApplicationError(QStringLiteral("Error loading resource:") + path + QStringLiteral(" is no font library"),
                               ApplicationError::ERROR_LOADING_RESOURCE);
    const QString folder = QFileInfo(absolutePath(path)).absolutePath();
    const QJsonObject classes = document.object();
    for (auto it = classes.begin(); it != classes.end(); ++it)
        _library.insert(it.key(), {findFontFile(folder, it.value().toString()), path});
    nextValueObject();
}

void FontLoader::onLoadResourceIOError(const QString& path, const QString& errorText)
{
    // Throws in a set whose alarm flag is on, so the walk goes on from here only in the others.
    AbstractResourceLoader::onLoadResourceIOError(path, errorText);
    // Outside the main folder the entries may use classes of earlier libraries.
    nextValueObject();
}

QString FontLoader::findFontFile(const QString& libraryFolder, const QString& fileName)
{
    // Only a bare file name is accepted, which keeps the search beside the library from reaching
    // other folders.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return {};
    const QFileInfo beside(libraryFolder + QLatin1Char('/') + fileName);
    if (beside.isFile())
        return beside.absoluteFilePath();
    // An unknown name gives an empty string, which onValueObject() reports as a missing font.
    return systemFonts().value(fileName);
}

bool FontLoader::onValueObject(const QString& name, const QVariant& value)
{
    // A value that is not an object becomes an empty map and fails at the first field check.
    const QVariantMap entry = value.toMap();
    if (!entry.contains(QStringLiteral("fontClass")))
        throw ApplicationError(QStringLiteral("Missing field 'fontClass'."), ApplicationError::ERROR_MISSING_FIELD);
    if (!entry.contains(QStringLiteral("fontName")))
        throw ApplicationError(QStringLiteral("Missing field 'fontName'."), ApplicationError::ERROR_MISSING_FIELD);
    const QString fontClass = entry.value(QStringLiteral("fontClass")).toString();
    const QString fontName = entry.value(QStringLiteral("fontName")).toString();
    const QString file = _library.value(fontClass).file;
    // Checked before registering, so a file that exists but holds no font stops the load with its
    // own message.
    if (!file.isEmpty() && !FontRegistry::looksLikeFont(file))
        throw ApplicationError(QStringLiteral("Couldn't load font ") + fontClass + QStringLiteral(" from ") + file
                                   + QStringLiteral(": the file holds no usable font"),
                               ApplicationError::ERROR_MISSING_FONT);
    // Covers both an unknown class and a known one whose file was not found; only the latter has a
    // library path of its own to report.
    if (file.isEmpty()) {
        QString library = _library.value(fontClass).libraryPath;
        if (library.isEmpty())
            library = getCurrentPath(LIBRARY_FILE);
        throw ApplicationError(QStringLiteral("Couldn't find font ") + fontClass + QStringLiteral(" in ") + library,
                               ApplicationError::ERROR_MISSING_FONT);
    }
    FontRegistry::instance().registerFile(fontName, file);
    // The stored resource is the font's name, not its path, so users of it depend on the
    // registration just made.
    save(name, fontName);
    Debug::info(this, QStringLiteral("Registered font ") + fontClass);
    return true;
}
