#include "shell/DeviceUtil.h"

#include "platform/Stage.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShareService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QUrl>

bool DeviceUtil::isSmartphone()
{
#ifdef QUORB_TABLET_BUILD
    return false;
#else
    return true;
#endif
}

QString DeviceUtil::platformVersion()
{
    const QString type = QSysInfo::productType();
    QString tag = QStringLiteral("LNX");
    if (type == QLatin1String("windows"))
        tag = QStringLiteral("WIN");
    else if (type == QLatin1String("macos") || type == QLatin1String("osx"))
        tag = QStringLiteral("MAC");
    else if (type == QLatin1String("ios"))
        tag = QStringLiteral("IOS");
    else if (type == QLatin1String("android"))
        tag = QStringLiteral("AND");
    return tag + QLatin1Char(' ') + QString::fromLatin1(qVersion());
}

QString DeviceUtil::operatingSystemName()
{
    const QString type = QSysInfo::productType();
    if (type == QLatin1String("windows"))
        return QStringLiteral("Windows ") + QSysInfo::productVersion();
    if (type == QLatin1String("macos") || type == QLatin1String("osx"))
        return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
    if (type == QLatin1String("ios"))
        return QStringLiteral("iPhone OS ") + QSysInfo::productVersion();
    return QSysInfo::prettyProductName();
}

bool DeviceUtil::isWindows()
{
    return platformVersion().contains(QLatin1String("WIN"));
}

bool DeviceUtil::isMac()
{
    return platformVersion().contains(QLatin1String("MAC"));
}

bool DeviceUtil::isLinux()
{
    return platformVersion().contains(QLatin1String("LNX"));
}

bool DeviceUtil::isIOs()
{
    return platformVersion().contains(QLatin1String("IOS"));
}

bool DeviceUtil::isAndroid()
{
    return platformVersion().contains(QLatin1String("AND"));
}

bool DeviceUtil::hasNotch(const Stage& stage)
{
    return stage.stageHeight() >= NOTCH_MIN_STAGE_HEIGHT;
}

qreal DeviceUtil::getNotchOffset(const Stage& stage)
{
    return hasNotch(stage) ? DimensionsUtil::instance().dpToPx(NOTCH_OFFSET_DP) : 0.0;
}

void DeviceUtil::openFile(const QString& path)
{
    const QString nativePath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (isAndroid()) {
        ShareService::getInstance().share(applicationId(), nativePath);
        return;
    }
    // Desktop and iOS: the platform's handler finds the file by its full path.
    if (QFileInfo::exists(path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString DeviceUtil::getAppVersion()
{
    return QStringLiteral("v. ") + QCoreApplication::applicationVersion();
}

QString DeviceUtil::applicationId()
{
    QStringList parts = QCoreApplication::organizationDomain().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    std::reverse(parts.begin(), parts.end());
    parts << QCoreApplication::applicationName();
    return parts.join(QLatin1Char('.'));
}
