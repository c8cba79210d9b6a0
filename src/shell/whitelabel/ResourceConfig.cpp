#include "shell/whitelabel/ResourceConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ResourceConfig::defaultAssetRoot()
{
    const QString fromEnvironment = qEnvironmentVariable("QUORB_ASSET_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (QCoreApplication::instance()) {
        const QString packaged = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets"));
        if (QFileInfo(packaged + QLatin1Char('/') + BRAND).isDir())
            return packaged;
    }
    return QStringLiteral(QUORB_SOURCE_ASSET_DIR);
}
