/*
 * Resolves the path anew on each call, so a later setPaths() changes the fallback.
 */
#include "shell/APIDataModel.h"

QString APIDataModel::currentWikiPath() const
{
    if (!_currentWikiPath.isEmpty())
        return _currentWikiPath;
    return _paths.value(QStringLiteral("base")).toString();
}
