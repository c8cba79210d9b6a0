/*
 * Builds the paths from the asset folder down, each method extending the one before.
 */
#include "security/PackagedFiles.h"

#include <QDir>

QString PackagedFiles::assetFolder()
{
    const QString configured = qEnvironmentVariable("QUORB_ASSET_DIR");
    // A variable set to empty text counts as unset.
    return configured.isEmpty() ? QStringLiteral(QUORB_SOURCE_ASSET_DIR) : configured;
}

QString PackagedFiles::brandFolder()
{
    return QDir(assetFolder()).absoluteFilePath(QStringLiteral("velmora"));
}

QString PackagedFiles::brandFile(const QString& name)
{
    return QDir(brandFolder()).absoluteFilePath(name);
}
