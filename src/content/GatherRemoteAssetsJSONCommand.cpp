/*
 * Builds the address of the asset list from the endpoint, a system word and the resolution. The
 * platform checks give a manufacturer text, osWord() reduces it to the word, and listPath() joins
 * the parts: an Android phone build ends in "aos/lo".
 */
#include "content/GatherRemoteAssetsJSONCommand.h"

#include "content/AssetsResourcesDataModel.h"
#include "shell/DeviceUtil.h"

QString GatherRemoteAssetsJSONCommand::osWord(const QString& manufacturer)
{
    const QString text = manufacturer.toLower();
    // Matching is by part of the lower-case text, so "Macintosh" is caught by "mac".
    if (text.contains(QLatin1String("windows")) || text.contains(QLatin1String("mac")))
        return QStringLiteral("ios");
    // "Android Linux" must match here, or it would fall through and be returned whole as "android
    // linux".
    if (text.contains(QLatin1String("android")))
        return QStringLiteral("aos");
    if (text.contains(QLatin1String("ios")) || text.contains(QLatin1String("ipad")) ||
        text.contains(QLatin1String("iphone")))
        return QStringLiteral("ios");
    return text;
}

QString GatherRemoteAssetsJSONCommand::osWord()
{
    return osWord(manufacturer());
}

QString GatherRemoteAssetsJSONCommand::manufacturer()
{
    if (DeviceUtil::isWindows())
        return QStringLiteral("Windows");
    if (DeviceUtil::isMac())
        return QStringLiteral("Macintosh");
    if (DeviceUtil::isAndroid())
        return QStringLiteral("Android Linux");
    if (DeviceUtil::isIOs())
        return QStringLiteral("iOS");
    // Whatever none of the four checks claims counts as Linux, which osWord() passes on as
    // "linux".
    return QStringLiteral("Linux");
}

ResourcesDataModel& GatherRemoteAssetsJSONCommand::packageModel() const
{
    return inject<AssetsResourcesDataModel>();
}

QString GatherRemoteAssetsJSONCommand::listPath() const
{
    return ResourcesDataModel::ASSET_FILELIST_ENDPOINT + osWord() + QStringLiteral("/") + resolution();
}
