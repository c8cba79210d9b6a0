/*
 * Offers the shell four functions that enter the content sync and the video parts into its tables.
 * Commands, mediators and singletons go into the maps passed in; screens, boot steps, post-login
 * steps and the controller's start go in through the application context. The code only registers:
 * the commands named here do their work when their event or step comes up. They find each other's
 * results through the singletons mapped here, not through arguments.
 */
#include "content/ContentRegistration.h"

#include "content/AssetsResourcesDataModel.h"
#include "content/ClearVideoModelCommand.h"
#include "content/CreateReplacementMapCommand.h"
#include "content/EvaluateVideoAccessCommand.h"
#include "content/EvaluateWizardAccessCommand.h"
#include "content/GatherRemoteAssetsJSONCommand.h"
#include "content/GatherRemoteVideoJSONCommand.h"
#include "content/LoadLocalAssetDataCommand.h"
#include "content/LoadLocalVideoDataCommand.h"
#include "content/LoadVideoPropertiesCommand.h"
#include "content/ReplacementMapModel.h"
#include "content/SyncCommandConfig.h"
#include "content/VideoModel.h"
#include "content/VideoOverviewView.h"
#include "content/VideoOverviewViewMediator.h"
#include "content/VideoPlayerView.h"
#include "content/VideoPlayerViewController.h"
#include "content/VideoPlayerViewMediator.h"
#include "content/VideosResourcesDataModel.h"
#include "platform/CommandMap.h"
#include "platform/Injector.h"
#include "platform/MediatorMap.h"
#include "shell/ApplicationContext.h"
#include "shell/BootMacro.h"
#include "shell/InitializeApplicationCommand.h"
#include "shell/NavigationEvent.h"
#include "shell/PostDecryptionSetupMacro.h"
#include "shell/ScreenTable.h"
#include "shell/SecurityEvent.h"
#include "shell/SequenceSteps.h"
#include "shell/StartList.h"

namespace {

void mapCommands(CommandMap& commandMap)
{
    // The sync's own mappings are kept together in SyncCommandConfig; only those that end a
    // session are added here.
    SyncCommandConfig::configure(commandMap);
    // Both end the login session; a password change sends no logout response.
    commandMap.mapEvent<ClearVideoModelCommand>(SecurityEvent::LOGOUT_RESPONSE);
    commandMap.mapEvent<ClearVideoModelCommand>(SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE);
}

void mapMediators(MediatorMap& mediatorMap)
{
    mediatorMap.mapView<VideoPlayerView, VideoPlayerViewMediator>();
    mediatorMap.mapView<VideoOverviewView, VideoOverviewViewMediator>();
}

void mapSingletons(Injector& injector)
{
    // Single instances carry state from one command to the next: what CreateReplacementMapCommand
    // writes is what ClearVideoModelCommand later empties. With a fresh instance for each inject,
    // both would work on objects nobody else reads.
    injector.mapSingleton<VideoPlayerViewController>();
    injector.mapSingleton<VideoModel>();
    injector.mapSingleton<ReplacementMapModel>();
    injector.mapSingleton<AssetsResourcesDataModel>();
    injector.mapSingleton<VideosResourcesDataModel>();
}

void addEntries(ApplicationContext& context)
{
    ScreenTable& screens = context.screenTable();
    // The player's constructor takes an argument, so this entry brings its own factory; the
    // overview below is named by its type alone.
    screens.addScreen({NavigationEvent::TARGET_PLAYER},
                      [](const ScreenSetup&) { return std::make_unique<VideoPlayerView>(false); });
    screens.addScreen<VideoOverviewView>({NavigationEvent::TARGET_VIDEO_OVERVIEW});

    // Assets and videos each have one step for the local data and one for the remote list, every
    // one under its own BootMacro key.
    SequenceSteps& boot = context.bootSteps();
    boot.add<LoadLocalAssetDataCommand>(BootMacro::LOCAL_ASSET_DATA);
    boot.add<GatherRemoteAssetsJSONCommand>(BootMacro::REMOTE_ASSET_LIST);
    boot.add<LoadLocalVideoDataCommand>(BootMacro::LOCAL_VIDEO_DATA);
    boot.add<GatherRemoteVideoJSONCommand>(BootMacro::REMOTE_VIDEO_LIST);

    using Step = PostDecryptionSetupMacro;
    // These steps need the logged-in user's data. CreateReplacementMapCommand completes with false
    // when the pension service throws.
    SequenceSteps& postDecryption = context.postDecryptionSteps();
    postDecryption.add<CreateReplacementMapCommand>(Step::REPLACEMENT_MAP);
    postDecryption.add<LoadVideoPropertiesCommand>(Step::VIDEO_PROPERTIES);
    postDecryption.add<EvaluateWizardAccessCommand>(Step::WIZARD_ACCESS);
    postDecryption.add<EvaluateVideoAccessCommand>(Step::VIDEO_ACCESS);

    context.controllerStarts().addInit<VideoPlayerViewController>(InitializeApplicationCommand::VIDEO_PLAYER);
}

} // namespace

SubsystemRegistration contentRegistration()
{
    return {mapCommands, mapMediators, mapSingletons, addEntries};
}
