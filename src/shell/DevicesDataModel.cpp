/*
 * Keeps the screen size and the OS label, and logs both. setDeviceSize() has to come before
 * generateDeviceInformation(), or the log shows the unset size, -1x-1.
 */
#include "shell/DevicesDataModel.h"

#include "shell/Debug.h"
#include "shell/DeviceUtil.h"

#include <QLocale>
#include <algorithm>

void DevicesDataModel::setDeviceSize(const QSize& fullScreenSize)
{
    const int w = fullScreenSize.width();
    const int h = fullScreenSize.height();
    // Orientation is dropped: 1080x1920 and 1920x1080 are both stored as 1920x1080, so the ratio
    // of a real size is at least 1.
    _deviceSize = QSize(std::max(w, h), std::min(w, h));
}

void DevicesDataModel::generateDeviceInformation()
{
    _operatingSystem = osLabelFor(DeviceUtil::operatingSystemName(), DeviceUtil::isIOs());
    const QString rule = QStringLiteral("--------------");
    Debug::log(rule);
    Debug::log(QStringLiteral("Device Info"));
    Debug::log(rule);
    Debug::log(QStringLiteral("OS: ") + _operatingSystem);
    Debug::log(QStringLiteral("Size: %1x%2").arg(getDeviceWidth()).arg(getDeviceHeight()));
    Debug::log(QStringLiteral("Ratio: ") + QString::number(getDeviceRatio(), 'g', QLocale::FloatingPointShortest));
    Debug::log(rule);
}

QString DevicesDataModel::osLabelFor(const QString& operatingSystemName, bool isIOs)
{
    if (operatingSystemName.contains(QLatin1String("Windows")) || operatingSystemName.contains(QLatin1String("Mac")))
        return OS_DESKTOP;
    return isIOs ? OS_IOS : OS_ANDROID;
}

double DevicesDataModel::getDeviceRatio() const
{
    // A height of zero gives 0 instead of a division by zero; the cast below keeps the fraction,
    // so 1920x1080 gives about 1.78, not 1.
    if (_deviceSize.height() == 0)
        return 0.0;
    return static_cast<double>(_deviceSize.width()) / _deviceSize.height();
}
