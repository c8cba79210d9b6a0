#include "shell/BootMacro.h"

#include "content/GatherRemoteAssetsJSONCommand.h"
#include "content/GatherRemoteVideoJSONCommand.h"
#include "content/LoadLocalAssetDataCommand.h"
#include "content/LoadLocalVideoDataCommand.h"
#include "security/LocateCredentialFilesCommand.h"
#include "security/LocateCredentialFilesMultiDeviceCommand.h"
#include "security/LocatePagePathsCommand.h"
#include "security/RecoverCredentialFilesCommand.h"
#include "security/LocateWikiPathsCommand.h"
#include "shell/ApplicationEvent.h"
#include "shell/CommandConfig.h"
#include "shell/Debug.h"
#include "shell/InitializeApplicationCommand.h"
#include "shell/LoadLocalHTMLFilesCommand.h"
#include "shell/LoadLocalPropertiesCommand.h"

void BootMacro::prepare()
{
    Debug::info(this, QStringLiteral("BootMacro - prepare (atomic)."));
    addCommand<InitializeApplicationCommand>();
    addCommand<LoadLocalPropertiesCommand>();
    addCommand<LoadLocalHTMLFilesCommand>();
    addCommand<LocateWikiPathsCommand>();
    addCommand<LocatePagePathsCommand>();
    addCommand<RecoverCredentialFilesCommand>();
    addCommand<std::conditional_t<CommandConfig::isMultiDevice, LocateCredentialFilesMultiDeviceCommand,
                                  LocateCredentialFilesCommand>>();
    addCommand<LoadLocalAssetDataCommand>();
    addCommand<GatherRemoteAssetsJSONCommand>();
    addCommand<LoadLocalVideoDataCommand>();
    addCommand<GatherRemoteVideoJSONCommand>();
    addCompletionListener([this] { onComplete(); });
}

// Sending is the last thing done here: listeners of "bootComplete" may start
// work that releases this finished sequence.
void BootMacro::onComplete()
{
    Debug::info(this, QStringLiteral("BootMacro - done."));
    Debug::info(this, QStringLiteral("Launching Application."));
    dispatch(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE, true, false));
}
