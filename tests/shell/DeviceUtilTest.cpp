/*
 * Checks the static device queries: the notch rule, version text, platform flags, file opening and
 * application id. What they read is process-wide (the density instance, the names and version held
 * by QCoreApplication), so each test that changes such state saves the old value first and puts it
 * back at its end.
 */
#include "platform/Stage.h"
#include "shell/DeviceUtil.h"
#include "shell/DimensionsUtil.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Puts a known density in place for one test.
class KnownDensity
{
public:
    // replaceInstance hands back what was in place, which may be nothing; putting an empty
    // optional back lets the next use measure the screen afresh.
    explicit KnownDensity(double dpi) : _previous(DimensionsUtil::replaceInstance(DimensionsUtil(dpi, true))) {}
    ~KnownDensity() { DimensionsUtil::replaceInstance(_previous); }

private:
    std::optional<DimensionsUtil> _previous;
};

TEST(DeviceUtil, NotchFromTheStageHeightOn)
{
    // Twice the baseline on a phone build gives factor 2, so the 100 expected below does not vary
    // with the machine's screen.
    const KnownDensity twoPixelsPerDp(2 * DimensionsUtil::BASELINE_MOBILE_DPI);
    Stage stage;
    stage.setStageSize({1125, 2436});
    EXPECT_TRUE(DeviceUtil::hasNotch(stage));
    EXPECT_DOUBLE_EQ(DeviceUtil::getNotchOffset(stage), 100.0);
    stage.setStageSize({1125, 2435});
    EXPECT_FALSE(DeviceUtil::hasNotch(stage));
    EXPECT_DOUBLE_EQ(DeviceUtil::getNotchOffset(stage), 0.0);
}

TEST(DeviceUtil, AppVersionFromTheApplication)
{
    const QString previous = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("1.2.3");
    EXPECT_EQ(DeviceUtil::getAppVersion(), "v. 1.2.3");
    QCoreApplication::setApplicationVersion(previous);
}

TEST(DeviceUtil, PlatformTextNamesExactlyOnePlatform)
{
    // The flags add up as 0 or 1, so a sum of 1 rules out both no match and two at once.
    const int matches = DeviceUtil::isWindows() + DeviceUtil::isMac() + DeviceUtil::isLinux() + DeviceUtil::isIOs() +
                        DeviceUtil::isAndroid();
    EXPECT_EQ(matches, 1) << DeviceUtil::platformVersion().toStdString();
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    EXPECT_TRUE(DeviceUtil::platformVersion().startsWith("LNX "));
    EXPECT_TRUE(DeviceUtil::isDesktop());
#endif
}

TEST(DeviceUtil, OpeningAMissingFileDoesNothing)
{
    EXPECT_NO_THROW(DeviceUtil::openFile("/nonexistent/quorb/report.pdf"));
}

TEST(DeviceUtil, ApplicationIdFromTheApplicationsNames)
{
    const QString domain = QCoreApplication::organizationDomain();
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationDomain("nordwisp.com");
    QCoreApplication::setApplicationName("quorb");
    // The domain is turned round and the name appended: nordwisp.com and quorb give
    // com.nordwisp.quorb.
    EXPECT_EQ(DeviceUtil::applicationId(), "com.nordwisp.quorb");
    QCoreApplication::setOrganizationDomain(domain);
    QCoreApplication::setApplicationName(name);
}

} // namespace
