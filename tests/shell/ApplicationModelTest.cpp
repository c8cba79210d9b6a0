/*
 * Checks the unit and the upper limit of the logout time and the state of the debug switches.
 */
#include "shell/ApplicationModel.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(ApplicationModel, LogoutTimeIsConfiguredInSecondsAndKeptInMilliseconds)
{
    ApplicationModel model;
    EXPECT_EQ(model.logoutMaxTime(), 0);
    model.setLogoutMaxTime(180);
    EXPECT_EQ(model.logoutMaxTime(), 180000);
    // 2147483647 / 1000 * 1000 is 2147483000: the time is capped at the last whole second whose
    // milliseconds fit into qint32.
    model.setLogoutMaxTime(std::numeric_limits<qint64>::max());
    EXPECT_EQ(model.logoutMaxTime(), std::numeric_limits<qint32>::max() / 1000 * 1000);
}

TEST(ApplicationModel, DebugSwitchesAreOffInTheShippedBuild)
{
    EXPECT_FALSE(ApplicationModel::DebugLoggingEnabled);
    EXPECT_FALSE(ApplicationModel::DebugPerformanceEnabled);
}

} // namespace
