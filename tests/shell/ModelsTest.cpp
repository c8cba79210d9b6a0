/*
 * Checks the state held by three shell models: the logout time and debug switches, the wiki path
 * and local pages, and the device's size and system label. Each test builds its own model, so only
 * the static debug switches are shared between tests.
 */
#include "shell/APIDataModel.h"
#include "shell/ApplicationModel.h"
#include "shell/DevicesDataModel.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(ApplicationModel, LogoutTimeIsConfiguredInSecondsAndKeptInMilliseconds)
{
    ApplicationModel model;
    EXPECT_EQ(model.logoutMaxTime(), 0);
    model.setLogoutMaxTime(180);
    EXPECT_EQ(model.logoutMaxTime(), 180000);
    model.setLogoutMaxTime(std::numeric_limits<qint64>::max());
    // The limit is cut to whole seconds that still fit 32 bits as milliseconds: 2147483647 / 1000
    // * 1000 = 2147483000. Multiplying the huge input unchecked would overflow.
    EXPECT_EQ(model.logoutMaxTime(), std::numeric_limits<qint32>::max() / 1000 * 1000);
}

TEST(ApplicationModel, DebugSwitchesAreOffInTheShippedBuild)
{
    // The switches are static, so a test that turns one on must turn it off again or this check
    // can fail.
    EXPECT_FALSE(ApplicationModel::DebugLoggingEnabled);
    EXPECT_FALSE(ApplicationModel::DebugPerformanceEnabled);
}

TEST(APIDataModel, CurrentWikiPathFallsBackToTheBasePath)
{
    APIDataModel model;
    EXPECT_TRUE(model.currentWikiPath().isEmpty());
    model.setPaths(QJsonObject{{"base", "https://cdn.example/index.html"}});
    EXPECT_EQ(model.currentWikiPath(), "https://cdn.example/index.html");
    model.setCurrentWikiPath("https://cms.example/kontakt");
    EXPECT_EQ(model.currentWikiPath(), "https://cms.example/kontakt");
    // An empty path clears the page set before, and the base path applies again.
    model.setCurrentWikiPath("");
    EXPECT_EQ(model.currentWikiPath(), "https://cdn.example/index.html");
}

TEST(APIDataModel, LocalPagesAreKeptById)
{
    APIDataModel model;
    model.setLocalHTMLFile("datenschutz", "<p>alt</p>");
    // The same id stored twice keeps the later text.
    model.setLocalHTMLFile("datenschutz", "<p>neu</p>");
    model.setLocalHTMLFileID("datenschutz");
    EXPECT_EQ(model.localHTMLFile(), "<p>neu</p>");
    model.setLocalHTMLFileID("impressum");
    // An id without a page gives a null string, which Qt tells apart from a page that is merely
    // empty.
    EXPECT_TRUE(model.localHTMLFile().isNull());
}

TEST(DevicesDataModel, LongerSideIsTheWidthInEitherOrientation)
{
    for (const QSize& screen : {QSize(1080, 1920), QSize(1920, 1080)}) {
        DevicesDataModel model;
        model.setDeviceSize(screen);
        EXPECT_EQ(model.getDeviceWidth(), 1920);
        EXPECT_EQ(model.getDeviceHeight(), 1080);
        EXPECT_DOUBLE_EQ(model.getDeviceRatio(), 1920.0 / 1080.0);
    }
}

TEST(DevicesDataModel, OsLabelByFirstMatchingRule)
{
    struct Case
    {
        QString osName;
        bool iOs;
        QString label;
    };
    // The iPad row carries an iPhone OS name too; both give iOS with the flag set.
    const Case cases[] = {
        {"Windows 10", false, "desktop"},     {"Mac OS 13.4", false, "desktop"},
        {"iPhone OS 16.1 iPhone14,2", true, "iOS"}, {"iPhone OS 16.1 iPad13,1", true, "iOS"},
        {"Linux 4.19.0", false, "android"},   {"Debian GNU/Linux 12 (bookworm)", false, "android"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DevicesDataModel::osLabelFor(c.osName, c.iOs), c.label) << c.osName.toStdString();
}

TEST(DevicesDataModel, GeneratedLabelIsOneOfTheThree)
{
    DevicesDataModel model;
    model.generateDeviceInformation();
    EXPECT_TRUE(QStringList({"desktop", "iOS", "android"}).contains(model.getDeviceOS()));
    EXPECT_EQ(model.operatingSystem(), model.getDeviceOS());
}

} // namespace
