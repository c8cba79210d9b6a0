#include "shell/NetworkManager.h"

NetworkManager& NetworkManager::getInstance()
{
    static NetworkManager instance;
    return instance;
}

void NetworkManager::init()
{
    // The platform's preferred backend may be missing (no NetworkManager
    // service); any other that can tell reachability serves as well.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    read();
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
    if (!informationAvailable || reachability != QNetworkInformation::Reachability::Online)
        return reading;
    const bool cellular = medium == QNetworkInformation::TransportMedium::Cellular;
    reading.wifi = !cellular;
    reading.mobile = cellular;
    return reading;
}

void NetworkManager::read()
{
    const QNetworkInformation* info = QNetworkInformation::instance();
    const Reading reading =
        info ? readingFor(true, info->reachability(), info->transportMedium())
             : readingFor(false, QNetworkInformation::Reachability::Unknown, QNetworkInformation::TransportMedium::Unknown);
    _hasWifi = reading.wifi;
    _hasMobile = reading.mobile;
}
