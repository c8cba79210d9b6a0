#pragma once

#include <QString>
#include <functional>

class Stage;

// Questions about the device and the build. The layout question
// (phone or tablet) is answered by the build, never by the screen.
class DeviceUtil
{
public:
    static constexpr qreal NOTCH_MIN_STAGE_HEIGHT = 2436;
    static constexpr qreal NOTCH_OFFSET_DP = 50;

    // True in the phone build (portrait), false in the tablet build (landscape).
    static bool isSmartphone();
    static bool hasSmartphoneDisplay() { return isSmartphone(); }

    // The runtime's platform text: a tag ("WIN", "MAC", "LNX", "IOS", "AND")
    // followed by the runtime's version.
    static QString platformVersion();
    // The name the operating system goes by ("Windows 10", "Mac OS 13.4", ...).
    static QString operatingSystemName();

    static bool isWindows();
    static bool isMac();
    static bool isLinux();
    static bool isIOs();
    static bool isAndroid();
    static bool isDesktop() { return isWindows() || isMac() || isLinux(); }

    static bool hasNotch(const Stage& stage);
    // 50 dp in pixels below a notch, else 0.
    static qreal getNotchOffset(const Stage& stage);

    // Offers the file to the platform (another app, the viewer for its type).
    // `done` hears, once, whether it was taken: false for a missing file and,
    // on desktops, when no program opens it (told afterwards, from the event
    // loop, on Linux).
    static void openFile(const QString& path, std::function<void(bool opened)> done = {});

    // "v. " and the app's version number.
    static QString getAppVersion();
    // The app's reverse-domain id ("com.nordwisp.quorb"), from the application's names.
    static QString applicationId();

private:
    static void openWithDesktopLauncher(const QString& path, std::function<void(bool opened)> done);
};
