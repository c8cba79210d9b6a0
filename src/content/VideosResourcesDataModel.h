#pragma once

#include "content/ResourcesDataModel.h"

// The sync state of the video package: loaded in list order, its size known
// in megabytes for the dashboard's progress total.
class VideosResourcesDataModel : public ResourcesDataModel
{
public:
    static constexpr double BYTES_PER_MEGABYTE = 1048576.0;

    using ResourcesDataModel::ResourcesDataModel;

    // The list's "size" in megabytes, with fraction.
    double totalSpaceNeeded() const { return double(packageSize()) / BYTES_PER_MEGABYTE; }

protected:
    QString folderName() const override { return VIDEO_FILE_DIRECTORY; }
    QString versionMismatchType() const override;
    bool lacksSpace() const override { return double(spaceAvailable()) / BYTES_PER_MEGABYTE < totalSpaceNeeded(); }
    bool checksDigests() const override { return false; }
    bool usesSubDirectories() const override { return false; }
};
