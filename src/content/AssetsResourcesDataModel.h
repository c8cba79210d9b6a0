#pragma once

#include "content/ResourcesDataModel.h"

// The sync state of the wizard's asset package: files are checked against
// their digests, reloaded when a digest changed, and loaded in text order of
// their ids.
class AssetsResourcesDataModel : public ResourcesDataModel
{
public:
    // Logs files that come slower than 50 kB/s (both packages' runs).
    static inline bool DEBUG_ASSET_SYNC_SPEED = true;

    using ResourcesDataModel::ResourcesDataModel;

protected:
    QString folderName() const override { return ASSET_FILE_DIRECTORY; }
    QString versionMismatchType() const override;
    bool lacksSpace() const override { return spaceAvailable() < packageSize(); }
    bool checksDigests() const override { return true; }
    bool usesSubDirectories() const override { return true; }
};
