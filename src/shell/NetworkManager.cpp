/*
 * Tells whether there is a Wi-Fi or a mobile link, taking a new reading for each question.
 * hasWifi() and hasMobile() both go through read(), which prefers the override and otherwise asks
 * Qt, whose backend it loads on demand.
 */
#include "shell/NetworkManager.h"

#include <utility>

NetworkManager& NetworkManager::getInstance()
{
    static NetworkManager instance;
    return instance;
}

void NetworkManager::init()
{
    // scripts/run names the link of a demo on a machine without network
    // information: "wifi", "mobile" or "none".
    const QString named = qEnvironmentVariable(READING_ENVIRONMENT);
    // A name other than "wifi" or "mobile", "none" included, sets both flags to false.
    if (!named.isEmpty())
        overrideReading(Reading{named == QLatin1String("wifi"), named == QLatin1String("mobile")});
    _initialized = true;
}

// The platform's preferred backend may be missing (no NetworkManager
// service); any other that can tell reachability serves as well.
void NetworkManager::loadInformation()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

bool NetworkManager::hasWifi()
{
    read();
    return _hasWifi;
}

bool NetworkManager::hasMobile()
{
    read();
    return _hasMobile;
}

NetworkManager::Reading NetworkManager::readingFor(bool informationAvailable,
                                                   QNetworkInformation::Reachability reachability,
                                                   QNetworkInformation::TransportMedium medium)
{
    Reading reading;
    // Local or site-only reachability counts as offline, as does an unknown one.
    if (!informationAvailable || reachability != QNetworkInformation::Reachability::Online)
        return reading;
    const bool cellular = medium == QNetworkInformation::TransportMedium::Cellular;
    reading.wifi = !cellular;
    reading.mobile = cellular;
    return reading;
}

void NetworkManager::read()
{
    // The order matters: before init() or under an override the exchange is not reached, so the
    // load stays due for later. Once reached, it counts as done even if no backend loads, and is
    // not tried again.
    if (_initialized && !_override && !std::exchange(_informationLoaded, true))
        loadInformation();
    const QNetworkInformation* info = QNetworkInformation::instance();
    Reading reading;
    if (_override)
        reading = *_override;
    else if (info)
        reading = readingFor(true, info->reachability(), info->transportMedium());
    _hasWifi = reading.wifi;
    _hasMobile = reading.mobile;
}
