/*
 * Finds the wizard's packaged font files and adds them to Qt's application font database.
 * registerFrom() goes through faces() in order and stops with an exception at the first one it
 * cannot use, and it remembers finished folders for the life of the process.
 */
#include "wizard/WizardFontFiles.h"

#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "shell/PackagedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>

const QStringList& WizardFontFiles::faces()
{
    static const QStringList files = {
        QStringLiteral("montserrat-latin-400-normal.woff"), QStringLiteral("montserrat-latin-700-normal.woff"),
        QStringLiteral("allan-latin-400-normal.woff"), QStringLiteral("allan-latin-700-normal.woff")};
    return files;
}

QString WizardFontFiles::folder()
{
    return QDir(PackagedFiles::assetFolder()).absoluteFilePath(FOLDER);
}

void WizardFontFiles::registerFrom(const QString& folder)
{
    static QSet<QString> registered;
    // The absolute path is the key, so a relative and an absolute spelling of one folder count as
    // the same.
    const QString absolute = QDir(folder).absolutePath();
    if (registered.contains(absolute))
        return;
    for (const QString& face : faces()) {
        const QString path = QDir(absolute).filePath(face);
        if (!QFileInfo(path).isFile())
            throw ApplicationError(QStringLiteral("Couldn't find font ") + face + QStringLiteral(" in ") + absolute,
                                   ApplicationError::ERROR_MISSING_FONT);
        const int id = QFontDatabase::addApplicationFont(path);
        // Qt returns -1 for a file it cannot load. An id without families is just as useless, so
        // that entry is taken out again before the throw.
        if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty()) {
            if (id >= 0)
                QFontDatabase::removeApplicationFont(id);
            throw ApplicationError(QStringLiteral("Couldn't load font ") + face + QStringLiteral(" from ") + path
                                       + QStringLiteral(": the file holds no usable font"),
                                   ApplicationError::ERROR_MISSING_FONT);
        }
        Debug::info(LogRef(), QStringLiteral("Registered wizard font ") + face);
    }
    // Recorded after the last face, so a folder that failed is tried again on the next call.
    registered.insert(absolute);
}
