#pragma once

#include <QSize>
#include <QString>

// The device's full-screen size (longer side as width) and its OS label.
class DevicesDataModel
{
public:
    static inline const QString OS_DESKTOP = QStringLiteral("desktop");
    static inline const QString OS_IOS = QStringLiteral("iOS");
    static inline const QString OS_ANDROID = QStringLiteral("android");

    // Takes the full-screen size in pixels, in either orientation.
    void setDeviceSize(const QSize& fullScreenSize);
    // Sets the OS label from the running system and logs the device information.
    void generateDeviceInformation();

    // "desktop" when the system's name contains "Windows" or "Mac", else "iOS"
    // on iOS devices, else "android".
    static QString osLabelFor(const QString& operatingSystemName, bool isIOs);

    const QString& getDeviceOS() const { return _operatingSystem; }
    const QString& operatingSystem() const { return _operatingSystem; }
    qint32 getDeviceWidth() const { return _deviceSize.width(); }
    qint32 getDeviceHeight() const { return _deviceSize.height(); }
    double getDeviceRatio() const;

private:
    QSize _deviceSize;
    QString _operatingSystem;
};
