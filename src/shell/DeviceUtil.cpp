/*
 * Answers questions about the build and the running system. A build macro decides between phone
 * and tablet, while Qt's system information, reduced to a three-letter tag, decides the platform.
 * The platform tests search that tag, and openFile() uses them to choose how a file is handed
 * over. No answer is cached, so each platform test builds the tag again.
 */
#include "shell/DeviceUtil.h"

#include "platform/Stage.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShareService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include <memory>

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
    // On Linux Qt reports the distribution's name, which no fixed list could cover, so whatever
    // matches no case below counts as Linux.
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
    // The capital M matters: DevicesDataModel::osLabelFor() searches for "Mac" case-sensitively,
    // and Qt's own spelling "macOS" would not match.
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
    // The offset follows the density: with a factor of 0.5, 50 dp become 25 pixels.
    return hasNotch(stage) ? DimensionsUtil::instance().dpToPx(NOTCH_OFFSET_DP) : 0.0;
}

void DeviceUtil::openFile(const QString& path, std::function<void(bool opened)> done)
{
    // An empty callback becomes one that does nothing, so the branches below can call it without a
    // test.
    if (!done)
        done = [](bool) {};
    const QString nativePath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (isAndroid()) {
        ShareService::getInstance().share(applicationId(), nativePath);
        done(true);
        return;
    }
    if (!QFileInfo::exists(path)) {
        done(false);
        return;
    }
    if (isLinux()) {
        openWithDesktopLauncher(nativePath, std::move(done));
        return;
    }
    // Windows, macOS and iOS: the platform's handler finds the file by its full path.
    done(QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())));
}

// The desktop's launcher tells by its exit status whether a program took the
// file; starting it is no proof, since it finds no viewer only afterwards.
// The path is handed over as one argument, never through a shell.
void DeviceUtil::openWithDesktopLauncher(const QString& path, std::function<void(bool opened)> done)
{
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty()) {
        done(false);
        return;
    }
    auto* process = new QProcess(QCoreApplication::instance()); // deletes itself once it has answered
    // Both handlers hold copies of finish, so the callback sits in one shared holder. It is
    // emptied before the call, which keeps a second signal from answering twice. The process is
    // freed with deleteLater() because finish runs inside one of its own signals.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    const auto finish = [process, answer](bool opened) {
        if (!*answer)
            return;
        std::exchange(*answer, nullptr)(opened);
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process, [finish](int exitCode, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && exitCode == 0);
    });
    // A launcher that never starts emits no finished signal, so that failure is answered here. A
    // crash emits both signals and is left to the handler above. Both are connected before start()
    // so that no early signal is lost.
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    process->start(launcher, {path});
}

QString DeviceUtil::getAppVersion()
{
    return QStringLiteral("v. ") + QCoreApplication::applicationVersion();
}

QString DeviceUtil::applicationId()
{
    // The domain's parts are reversed and the name appended: "example.org" and "demo" give
    // "org.example.demo". An empty domain leaves the name alone.
    QStringList parts = QCoreApplication::organizationDomain().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    std::reverse(parts.begin(), parts.end());
    parts << QCoreApplication::applicationName();
    return parts.join(QLatin1Char('.'));
}
