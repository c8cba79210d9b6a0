#pragma once

#include "security/AbstractBackendService.h"

class BackendService;
class CredentialsModel;
class Injector;
class MockBackendService;

// What the injector hands out for AbstractBackendService. Each call goes to
// the demo backend when the current login name is one of its users (exact
// match), else to the REST client.
class ProxyBackendService : public AbstractBackendService
{
public:
    explicit ProxyBackendService(Injector& injector);

    void init() override;
    void checkAvailability(AvailabilityCallback callback) override;
    void getToken(const QString& username, const QString& password, ResponseCallback callback) override;
    void sendPublicKey(const QString& publicKey, const QString& encPrivateKey, const QString& encRefreshToken,
                       const QString& oneTimePassword, const QString& timestamp, ResponseCallback callback) override;
    void getEncryptedData(const QString& username, ResponseCallback callback) override;
    void loadUserData(ResponseCallback callback) override;
    void getStage3DAssetList(const QString& os, const QString& quality, ResponseCallback callback) override;
    void getTimeStamp(ResponseCallback callback) override;
    QString getURL(const QString& endpoint) override;
    void loadMenu(ResponseCallback callback) override;

private:
    AbstractBackendService& pick();

    CredentialsModel& _credentials;
    BackendService& _backend;
    MockBackendService& _mock;
};
