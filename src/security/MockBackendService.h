#pragma once

#include "security/AbstractBackendService.h"

#include <QHash>
#include <QString>

class BackendSettings;
class CredentialStorage;
class CryptoService;
class Injector;

// The built-in demo backend: a fixed table of employee records under fixed
// login names, answered without the network and in the same forms as the
// real backend, the record encrypted for the user's public key. Every
// operation calls back before it returns.
class MockBackendService : public AbstractBackendService
{
public:
    static inline const QString MOCK_ENCRYPTED_DATA_NAME = QStringLiteral("backend_encrypted_data");
    static inline const QString JSON_FIELD_ENCRYPTED_KEY = QStringLiteral("encryptedKey");
    static inline const QString JSON_FIELD_ENCRYPTED_DATA = QStringLiteral("encryptedData");
    // The packaged file of the table, in the brand folder.
    static inline const QString MOCK_USERS_FILENAME = QStringLiteral("demo-users.json");

    // Login name to the employee record as JSON text, as the real backend
    // would deliver it after decryption.
    using Records = QHash<QString, QString>;
    static const Records& MOCK_USERS();
    // The table of a records file (an object of login name to record); an
    // unreadable file or a name outside [a-z0-9_] is a packaging error.
    static Records loadRecords(const QString& path);

    explicit MockBackendService(Injector& injector);

    // Whether the demo backend is switched on and serves this login name.
    bool hasUser(const QString& loginName) const;
    const QString& mockuser() const { return _mockuser; }
    void setMockuser(const QString& loginName) { _mockuser = loginName; }

    void init() override;
    void checkAvailability(AvailabilityCallback callback) override;
    void getToken(const QString& username, const QString& password, ResponseCallback callback) override;
    void sendPublicKey(const QString& publicKey, const QString& encPrivateKey, const QString& encRefreshToken,
                       const QString& oneTimePassword, const QString& timestamp, ResponseCallback callback) override;
    void getEncryptedData(const QString& username, ResponseCallback callback) override;
    void loadUserData(ResponseCallback callback) override;
    void getTimeStamp(ResponseCallback callback) override;
    QString getURL(const QString& endpoint) override;
    void loadMenu(ResponseCallback callback) override;

private:
    QString userFilePath() const;
    QString storedPublicKey() const;
    QString encryptedRecord(const QString& publicKey) const;

    BackendSettings& _settings;
    CredentialStorage& _storage;
    CryptoService& _crypto;
    QString _mockuser;
    QString _lastPublicKey;
};
