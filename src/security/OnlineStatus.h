#pragma once

// Whether the device counts as online for backend work: the network manager
// reports Wi-Fi or mobile data. Injected, so tests can decide it.
class OnlineStatus
{
public:
    virtual ~OnlineStatus() = default;
    virtual bool isOnline() const;
};
