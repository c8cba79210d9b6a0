#pragma once

#include "shell/NetworkManager.h"

// The device online (over Wi-Fi) or offline for the length of a scope,
// whatever the test machine's network reports; the platform's reading
// again after it.
class NetworkOverride
{
public:
    explicit NetworkOverride(bool online)
    {
        NetworkManager::getInstance().overrideReading(NetworkManager::Reading{online, false});
    }
    ~NetworkOverride() { NetworkManager::getInstance().overrideReading(std::nullopt); }
    NetworkOverride(const NetworkOverride&) = delete;
    NetworkOverride& operator=(const NetworkOverride&) = delete;
};
