/*
 * Picks the asset run's mismatch notice, not the video run's.
 */
#include "content/AssetsResourcesDataModel.h"

#include "content/AssetSyncEvent.h"

QString AssetsResourcesDataModel::versionMismatchType() const
{
    return AssetSyncEvent::ASSET_VERSION_MISMATCH;
}
