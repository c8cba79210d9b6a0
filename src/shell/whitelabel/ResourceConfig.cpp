/*
 * Picks the asset folder by trying the candidates in order of precedence.
 */
#include "shell/whitelabel/ResourceConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ResourceConfig::defaultAssetRoot()
{
    // A non-empty setting wins without a check that the folder exists.
    const QString fromEnvironment = qEnvironmentVariable("QUORB_ASSET_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // applicationDirPath() needs the application object; before that, the packaged folders are
    // skipped.
    if (QCoreApplication::instance()) {
        const QDir programFolder(QCoreApplication::applicationDirPath());
        for (const QString& relative : {QStringLiteral("assets"), QStringLiteral(QUORB_INSTALLED_ASSET_DIR)}) {
            const QString packaged = QDir::cleanPath(programFolder.filePath(relative));
            if (QFileInfo(packaged + QLatin1Char('/') + BRAND).isDir())
                return packaged;
        }
    }
    // A program of the build tree, which is never installed.
    return QStringLiteral(QUORB_SOURCE_ASSET_DIR);
}
