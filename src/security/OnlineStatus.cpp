/*
 * Asks the network manager anew on each call; nothing is cached here.
 */
#include "security/OnlineStatus.h"

#include "shell/NetworkManager.h"

bool OnlineStatus::isOnline() const
{
    auto& network = NetworkManager::getInstance();
    return network.hasWifi() || network.hasMobile();
}
