#pragma once

#include <QString>

// Where the app's packaged (read-only) files lie: the brand folder "velmora"
// below the asset folder, which the environment variable QUORB_ASSET_DIR can
// move (tests, installed builds).
class PackagedFiles
{
public:
    static QString assetFolder();
    static QString brandFolder();
    static QString brandFile(const QString& name);
};
