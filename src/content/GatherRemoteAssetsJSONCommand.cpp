#include "content/GatherRemoteAssetsJSONCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "shell/DeviceUtil.h"

#include <QSysInfo>

QString GatherRemoteAssetsJSONCommand::osWord()
{
    if (DeviceUtil::isAndroid())
        return QStringLiteral("aos");
    if (DeviceUtil::isIOs() || DeviceUtil::isWindows() || DeviceUtil::isMac())
        return QStringLiteral("ios");
    return QSysInfo::kernelType().toLower();
}

ResourcesDataModel& GatherRemoteAssetsJSONCommand::packageModel() const
{
    return inject<AssetsResourcesDataModel>();
}

QString GatherRemoteAssetsJSONCommand::listPath() const
{
    return QStringLiteral("/v1/file/stage3de/") + osWord() + QStringLiteral("/") + resolution();
}

QString GatherRemoteAssetsJSONCommand::versionMismatchType() const
{
    return AssetSyncEvent::VERSION_MISMATCH;
}
