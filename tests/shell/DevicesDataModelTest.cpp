/*
 * Checks how the device model orders the two screen sides, and how it picks one of three system
 * labels from a name and an iOS flag.
 */
#include "shell/DevicesDataModel.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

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
    // Names with Windows or Mac OS give desktop and a set flag gives iOS; what is left gives
    // android, even a desktop Debian.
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
    // The label depends on the machine running the test, so only membership in the set can be
    // checked.
    EXPECT_TRUE(QStringList({"desktop", "iOS", "android"}).contains(model.getDeviceOS()));
    EXPECT_EQ(model.operatingSystem(), model.getDeviceOS());
}

} // namespace
