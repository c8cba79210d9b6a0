#pragma once

#include <QNetworkInformation>

// Whether the device reaches the network over Wi-Fi or over a mobile link.
// Every read takes a fresh reading of the platform's network information;
// where the platform offers none, both flags are false (offline).
class NetworkManager
{
public:
    struct Reading
    {
        bool wifi = false;
        bool mobile = false;
    };

    static NetworkManager& getInstance();

    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    // Loads the platform's network information and takes a first reading.
    void init();
    bool hasWifi();
    bool hasMobile();

    // Reachable means online; a link that is not cellular counts as Wi-Fi.
    static Reading readingFor(bool informationAvailable, QNetworkInformation::Reachability reachability,
                              QNetworkInformation::TransportMedium medium);

private:
    NetworkManager() = default;
    void read();

    bool _hasWifi = false;
    bool _hasMobile = false;
};
