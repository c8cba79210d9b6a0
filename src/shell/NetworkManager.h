#pragma once

#include <QNetworkInformation>
#include <optional>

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

    static inline const char* READING_ENVIRONMENT = "QUORB_NETWORK";

    static NetworkManager& getInstance();

    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    // Takes the reading named by READING_ENVIRONMENT, if any. The platform's
    // network information (a plugin that takes a while to load) loads with
    // the first reading after init(), when something first asks.
    void init();
    bool hasWifi();
    bool hasMobile();

    // A fixed reading in place of the platform's, for hosts whose network
    // information cannot be trusted (test machines, a headless demo); an
    // empty one goes back to the platform's.
    void overrideReading(std::optional<Reading> reading) { _override = reading; }

    // Reachable means online; a link that is not cellular counts as Wi-Fi.
    static Reading readingFor(bool informationAvailable, QNetworkInformation::Reachability reachability,
                              QNetworkInformation::TransportMedium medium);

private:
    NetworkManager() = default;
    void read();
    static void loadInformation();

    bool _initialized = false;
    bool _informationLoaded = false;
    bool _hasWifi = false;
    bool _hasMobile = false;
    std::optional<Reading> _override;
};
