/*
 * Checks how a network reading is turned into a Wi-Fi and a mobile flag, first with fixed inputs
 * and then on the shared manager with the machine's real network.
 */
#include "shell/NetworkManager.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkManager, ReadingTable)
{
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    struct Case
    {
        bool available;
        R reachability;
        M medium;
        bool wifi;
        bool mobile;
    };
    // Both flags need an available reading and full Online reachability; Site or Local is not
    // enough. Cellular then counts as mobile, while Ethernet and an unknown medium count as Wi-Fi.
    const Case cases[] = {
        {false, R::Online, M::Cellular, false, false}, {true, R::Online, M::WiFi, true, false},
        {true, R::Online, M::Ethernet, true, false},   {true, R::Online, M::Unknown, true, false},
        {true, R::Online, M::Cellular, false, true},   {true, R::Site, M::WiFi, false, false},
        {true, R::Local, M::Cellular, false, false},   {true, R::Disconnected, M::WiFi, false, false},
        {true, R::Unknown, M::WiFi, false, false},
    };
    for (const Case& c : cases) {
        const auto reading = NetworkManager::readingFor(c.available, c.reachability, c.medium);
        EXPECT_EQ(reading.wifi, c.wifi) << int(c.reachability) << "/" << int(c.medium);
        EXPECT_EQ(reading.mobile, c.mobile) << int(c.reachability) << "/" << int(c.medium);
    }
}

TEST(NetworkManager, NeverReportsBothLinks)
{
    NetworkManager& network = NetworkManager::getInstance();
    network.init();
    // The real link is not known here, so the test only rules out both flags together; neither set
    // is fine when offline.
    EXPECT_FALSE(network.hasWifi() && network.hasMobile());
    EXPECT_EQ(&network, &NetworkManager::getInstance());
}

} // namespace
