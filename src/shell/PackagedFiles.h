#pragma once

#include <QString>

// Where the app's packaged (read-only) files lie: the brand folder "velmora"
// below the asset folder, found as the brand resources find it.
class PackagedFiles
{
public:
    static QString assetFolder();
    static QString brandFolder();
    static QString brandFile(const QString& name);
};
