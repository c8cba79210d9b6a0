/*
 * Wires twelve event-to-command pairs of the asset and video sync into the given CommandMap and
 * keeps no state of its own. Several events can lead to one command: the wizard access check is
 * mapped to a version mismatch and a completed sync, the video access check to those two cases of
 * the video sync and to a stopped one.
 */
#include "content/SyncCommandConfig.h"

#include "content/AssetSyncEvent.h"
#include "content/EvaluateVideoAccessCommand.h"
#include "content/EvaluateWizardAccessCommand.h"
#include "content/InitializeAssetSyncMacro.h"
#include "content/InitializeVideoSyncMacro.h"
#include "content/MarkVideoFailedCommand.h"
#include "content/ShowAssetSyncDialogCommand.h"
#include "content/ShowVideoSyncDialogCommand.h"
#include "content/ShowWaitForAssetSyncDialog.h"
#include "content/StartAssetSyncAfterVideoSyncCommand.h"
#include "platform/CommandMap.h"
#include "shell/NavigationEvent.h"

void SyncCommandConfig::configure(CommandMap& commandMap)
{
    commandMap.mapEvent<EvaluateWizardAccessCommand>(AssetSyncEvent::ASSET_VERSION_MISMATCH);
    commandMap.mapEvent<EvaluateWizardAccessCommand>(AssetSyncEvent::ASSET_SYNC_COMPLETE);
    commandMap.mapEvent<InitializeAssetSyncMacro>(AssetSyncEvent::START_ASSET_SYNC);
    commandMap.mapEvent<ShowAssetSyncDialogCommand>(NavigationEvent::SHOW_ASSET_SYNC_DIALOG);
    commandMap.mapEvent<EvaluateVideoAccessCommand>(AssetSyncEvent::VIDEO_VERSION_MISMATCH);
    commandMap.mapEvent<EvaluateVideoAccessCommand>(AssetSyncEvent::VIDEO_ASSET_SYNC_STOPPED);
    // VIDEO_SYNC_COMPLETE is mapped twice, here to the access check and next to the command that
    // starts the asset sync, so removing one line leaves the other reaction in place.
    commandMap.mapEvent<EvaluateVideoAccessCommand>(AssetSyncEvent::VIDEO_SYNC_COMPLETE);
    commandMap.mapEvent<StartAssetSyncAfterVideoSyncCommand>(AssetSyncEvent::VIDEO_SYNC_COMPLETE);
    commandMap.mapEvent<InitializeVideoSyncMacro>(AssetSyncEvent::START_VIDEO_ASSET_SYNC);
    commandMap.mapEvent<MarkVideoFailedCommand>(AssetSyncEvent::VIDEO_PLAYBACK_FAILED);
    commandMap.mapEvent<ShowVideoSyncDialogCommand>(NavigationEvent::SHOW_VIDEO_SYNC_DIALOG);
    commandMap.mapEvent<ShowWaitForAssetSyncDialog>(NavigationEvent::SHOW_WAIT_FOR_ASSET_SYNC_DIALOG);
}
