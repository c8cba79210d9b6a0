#pragma once

#include "security/BackendResponseModel.h"

#include <QString>
#include <functional>

// The backend interface every consumer depends on. Each operation answers
// exactly once through its callback, on the UI thread. The base class
// implements nothing: every operation throws "Method has to be overridden.".
class AbstractBackendService
{
public:
    using ResponseCallback = std::function<void(const BackendResponseModel&)>;
    using AvailabilityCallback = std::function<void(bool available)>;

    static inline const QString JSON_FIELD_ACCESS_TOKEN = QStringLiteral("access_token");
    static inline const QString JSON_FIELD_REFRESH_TOKEN = QStringLiteral("refresh_token");
    static inline const QString JSON_FIELD_EXPIRES_IN = QStringLiteral("expires_in");
    static inline const QString JSON_FIELD_PUBLIC_KEY = QStringLiteral("publicKey");
    static inline const QString JSON_FIELD_ENCRYPTED_PRIVATE_KEY = QStringLiteral("encryptedPrivateKey");
    static inline const QString JSON_FIELD_ENCRYPTED_REFRESH_TOKEN = QStringLiteral("encryptedRefreshTokenKey");
    static inline const QString JSON_FIELD_ONE_TIME_PASSWORD = QStringLiteral("oneTimePassword");
    static inline const QString JSON_FIELD_TIMESTAMP = QStringLiteral("publicKeyTimestamp");

    virtual ~AbstractBackendService();

    virtual void init();
    virtual void checkAvailability(AvailabilityCallback callback);
    virtual void getToken(const QString& username, const QString& password, ResponseCallback callback);
    // Empty arguments are left out of what the backend receives.
    virtual void sendPublicKey(const QString& publicKey, const QString& encPrivateKey, const QString& encRefreshToken,
                               const QString& oneTimePassword, const QString& timestamp, ResponseCallback callback);
    virtual void getEncryptedData(const QString& username, ResponseCallback callback);
    virtual void loadUserData(ResponseCallback callback);
    virtual void getStage3DAssetList(const QString& os, const QString& quality, ResponseCallback callback);
    virtual void getTimeStamp(ResponseCallback callback);
    virtual QString getURL(const QString& endpoint);
    virtual void loadMenu(ResponseCallback callback);
};
