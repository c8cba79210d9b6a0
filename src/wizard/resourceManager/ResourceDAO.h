#pragma once

#include <QString>

// One asset to load or drop: a package path below the device folder, the
// atlas name (or start of atlas names) it stands for, and its kind.
class ResourceDAO
{
public:
    static inline const QString ASSET_TYPE_ATLAS = QStringLiteral("ResourceDAO.ASSET_TYPE_ATLAS");
    static inline const QString ASSET_TYPE_IMAGE = QStringLiteral("ResourceDAO.ASSET_TYPE_IMAGE");

    ResourceDAO() = default;
    ResourceDAO(QString fileOrDirname, QString assetId, QString assetType)
        : assetFileOrDirname(std::move(fileOrDirname)), assetId(std::move(assetId)), assetType(std::move(assetType))
    {
    }

    void reset() { assetFileOrDirname = assetId = assetType = QString(); }

    QString assetFileOrDirname;
    QString assetId;
    QString assetType;
};
