/*
 * Chooses between the demo backend and the REST client afresh on every call, by the current login
 * name. All forwarding methods go through pick(), so a change of login name takes effect with the
 * next call, while a request already handed over stays with the backend that got it. Callbacks are
 * moved on, not kept here.
 */
#include "security/ProxyBackendService.h"

#include "platform/Injector.h"
#include "security/BackendService.h"
#include "security/MockBackendService.h"
#include "shell/CredentialsModel.h"

ProxyBackendService::ProxyBackendService(Injector& injector)
    : _credentials(injector.get<CredentialsModel>()), _backend(injector.get<BackendService>()),
      _mock(injector.get<MockBackendService>())
{
}

AbstractBackendService& ProxyBackendService::pick()
{
    const QString& loginName = _credentials.loginName();
    // hasUser is also false while the demo is switched off or the name is null, so the REST client
    // is the default.
    if (!_mock.hasUser(loginName))
        return _backend;
    // Must happen before the mock is returned, because its file path and record lookup go by this
    // name.
    _mock.setMockuser(loginName);
    return _mock;
}

void ProxyBackendService::init()
{
    pick().init();
}

void ProxyBackendService::checkAvailability(AvailabilityCallback callback)
{
    pick().checkAvailability(std::move(callback));
}

void ProxyBackendService::getToken(const QString& username, const QString& password, ResponseCallback callback)
{
    pick().getToken(username, password, std::move(callback));
}

void ProxyBackendService::sendPublicKey(const QString& publicKey, const QString& encPrivateKey,
                                        const QString& encRefreshToken, const QString& oneTimePassword,
                                        const QString& timestamp, ResponseCallback callback)
{
    pick().sendPublicKey(publicKey, encPrivateKey, encRefreshToken, oneTimePassword, timestamp, std::move(callback));
}

void ProxyBackendService::getEncryptedData(const QString& username, ResponseCallback callback)
{
    pick().getEncryptedData(username, std::move(callback));
}

void ProxyBackendService::loadUserData(ResponseCallback callback)
{
    pick().loadUserData(std::move(callback));
}

void ProxyBackendService::getStage3DAssetList(const QString& os, const QString& quality, ResponseCallback callback)
{
    pick().getStage3DAssetList(os, quality, std::move(callback));
}

void ProxyBackendService::getTimeStamp(ResponseCallback callback)
{
    pick().getTimeStamp(std::move(callback));
}

QString ProxyBackendService::getURL(const QString& endpoint)
{
    return pick().getURL(endpoint);
}

void ProxyBackendService::loadMenu(ResponseCallback callback)
{
    pick().loadMenu(std::move(callback));
}
