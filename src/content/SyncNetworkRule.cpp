/*
 * Decides from NetworkManager's Wi-Fi and mobile flags whether a download start runs now, after a
 * confirmation, or not at all.
 */
#include "content/SyncNetworkRule.h"

#include "shell/DialogUtil.h"
#include "shell/NetworkManager.h"
#include "shell/whitelabel/WhiteLabelContext.h"

bool SyncNetworkRule::connected()
{
    NetworkManager& network = NetworkManager::getInstance();
    return network.hasMobile() || network.hasWifi();
}

void SyncNetworkRule::startWhenAllowed(std::function<void()> start)
{
    NetworkManager& network = NetworkManager::getInstance();
    // Wi-Fi is asked first, so with both networks present no dialog appears. With neither, start
    // is dropped silently.
    if (network.hasWifi()) {
        start();
    } else if (network.hasMobile()) {
        const WhiteLabelContext& resources = WhiteLabelContext::instance();
        DialogUtil::showConfirm(resources.getString(QString::fromLatin1(TITLE_ID)),
                                resources.getString(QString::fromLatin1(MOBILE_TEXT_ID)), std::move(start));
    }
}
