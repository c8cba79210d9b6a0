/*
 * Builds paths by joining names only; nothing here checks that a folder or file exists, so callers
 * must handle a failed open.
 */
#include "shell/PackagedFiles.h"

#include "shell/whitelabel/ResourceConfig.h"

#include <QDir>

QString PackagedFiles::assetFolder()
{
    return ResourceConfig::defaultAssetRoot();
}

QString PackagedFiles::brandFolder()
{
    return QDir(assetFolder()).absoluteFilePath(ResourceConfig::BRAND);
}

QString PackagedFiles::brandFile(const QString& name)
{
    return QDir(brandFolder()).absoluteFilePath(name);
}
