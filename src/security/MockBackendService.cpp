/*
 * Plays the backend on the device for a packaged table of demo users. The table is loaded once and
 * holds each record as compact JSON; sendPublicKey writes the keys it is given to a file per user,
 * and loadUserData later reads the public key back and encrypts the record for it. That file and
 * the record go by _mockuser, which must be set before those calls. Failures reach the caller as
 * status codes, except a bad table, which throws.
 */
#include "security/MockBackendService.h"

#include "platform/Injector.h"
#include "security/BackendService.h"
#include "security/BackendSettings.h"
#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "shell/PackagedFiles.h"
#include "security/SecureFileWriter.h"
#include "shell/Debug.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <stdexcept>

namespace {

const QString DEMO_ACCESS_TOKEN = QStringLiteral("demo-access-token");
const QString DEMO_REFRESH_TOKEN = QStringLiteral("demo-refresh-token");
constexpr int DEMO_TOKEN_LIFETIME_S = 100;

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

}

const MockBackendService::Records& MockBackendService::MOCK_USERS()
{
    // A function-local static loads the table on first use and keeps it for the life of the
    // process. If loadRecords throws, nothing is kept and the next call tries again.
    static const Records records = loadRecords(PackagedFiles::brandFile(MOCK_USERS_FILENAME));
    return records;
}

MockBackendService::Records MockBackendService::loadRecords(const QString& path)
{
    const auto bytes = readFile(path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.value_or(QByteArray()), &error);
    if (!bytes || !document.isObject())
        throw std::runtime_error("Demo user table unreadable: " + path.toStdString());
    // The login names become file names of the demo backend's own files.
    static const QRegularExpression safeName(QStringLiteral("^[a-z0-9_]+$"));
    Records records;
    const QJsonObject table = document.object();
    for (auto it = table.begin(); it != table.end(); ++it) {
        // One bad entry rejects the whole table: the name "anna_1" passes, while "Anna" or "a/b"
        // throws.
        if (!safeName.match(it.key()).hasMatch() || !it.value().isObject())
            throw std::runtime_error("Bad demo user entry: " + it.key().toStdString());
        records.insert(it.key(), QString::fromUtf8(QJsonDocument(it.value().toObject()).toJson(QJsonDocument::Compact)));
    }
    return records;
}

MockBackendService::MockBackendService(Injector& injector)
    : _settings(injector.get<BackendSettings>()), _storage(injector.get<CredentialStorage>()),
      _crypto(injector.get<CryptoService>())
{
}

bool MockBackendService::hasUser(const QString& loginName) const
{
    // The switch is tested first, so with the demo off the table is not loaded here and cannot
    // throw. The match is exact and case-sensitive.
    return _settings.demoBackendEnabled && !loginName.isNull() && MOCK_USERS().contains(loginName);
}

void MockBackendService::init() {}

void MockBackendService::checkAvailability(AvailabilityCallback callback)
{
    callback(true);
}

void MockBackendService::getToken(const QString& username, const QString& password, ResponseCallback callback)
{
    // An empty invite code accepts nobody; without the first test an empty password would equal
    // it. The name is looked up last, after the code has matched.
    const bool accepted = !_settings.demoInviteCode.isEmpty() && password == _settings.demoInviteCode
        && MOCK_USERS().contains(username);
    if (!accepted) {
        callback(BackendResponseModel(QString(), QString(), BackendResponseModel::STATUS_UNAUTHORIZED));
        return;
    }
    const QJsonObject token{{JSON_FIELD_ACCESS_TOKEN, DEMO_ACCESS_TOKEN},
                            {JSON_FIELD_REFRESH_TOKEN, DEMO_REFRESH_TOKEN},
                            {JSON_FIELD_EXPIRES_IN, DEMO_TOKEN_LIFETIME_S}};
    callback(BackendResponseModel(QString(), QString::fromUtf8(QJsonDocument(token).toJson(QJsonDocument::Compact)),
                                  BackendResponseModel::STATUS_OK));
}

void MockBackendService::sendPublicKey(const QString& publicKey, const QString& encPrivateKey,
                                       const QString& encRefreshToken, const QString& oneTimePassword,
                                       const QString& timestamp, ResponseCallback callback)
{
    // The same bytes serve two readers: getEncryptedData returns them whole, and storedPublicKey
    // picks the public key out by its field name.
    const QByteArray body =
        BackendService::publicKeyBody(publicKey, encPrivateKey, encRefreshToken, oneTimePassword, timestamp);
    QString error;
    // The folder must exist first, since the writer puts its temporary beside the target.
    if (!_storage.makeFolder(CredentialStorage::Folder::Top) || !SecureFileWriter::writeFile(userFilePath(), body, &error)) {
        Debug::error(this, QStringLiteral("Error writing the demo backend's user file. ") + error);
        callback(BackendResponseModel(QString(), QString(), BackendResponseModel::STATUS_INTERNAL_SERVER_ERROR));
        return;
    }
    // Remembered only after the write succeeded, so a failed call leaves the earlier key in use;
    // an empty key does not displace it either.
    if (!publicKey.isEmpty())
        _lastPublicKey = publicKey;
    callback(BackendResponseModel(QString(), QString(), BackendResponseModel::STATUS_CREATED));
}

void MockBackendService::getEncryptedData(const QString&, ResponseCallback callback)
{
    // The username argument is ignored; the file belongs to _mockuser. A missing file gives the
    // error status, while an existing empty one gives OK with empty text.
    const auto text = readFile(userFilePath());
    callback(BackendResponseModel(BackendService::ENDPOINT_ENCRYPTED_DATA, text ? QString::fromUtf8(*text) : QString(),
                                  text ? BackendResponseModel::STATUS_OK
                                       : BackendResponseModel::STATUS_INTERNAL_SERVER_ERROR));
}

void MockBackendService::loadUserData(ResponseCallback callback)
{
    // The key on disk wins over the one in memory, so the record still loads after a restart. With
    // neither, the answer is PRECONDITION_FAILED.
    const QString stored = storedPublicKey();
    if (!stored.isEmpty())
        _lastPublicKey = stored;
    const QString& url = BackendService::ENDPOINT_USER_DATA;
    if (_lastPublicKey.isEmpty()) {
        callback(BackendResponseModel(url, QString(), BackendResponseModel::STATUS_PRECONDITION_FAILED));
        return;
    }
    const QString record = encryptedRecord(_lastPublicKey);
    if (record.isEmpty()) {
        callback(BackendResponseModel(url, QString(), BackendResponseModel::STATUS_INTERNAL_SERVER_ERROR));
        return;
    }
    callback(BackendResponseModel(url, record, BackendResponseModel::STATUS_OK));
}

void MockBackendService::getTimeStamp(ResponseCallback callback)
{
    callback(BackendResponseModel(BackendService::ENDPOINT_TIMESTAMP,
                                  QString::number(QDateTime::currentSecsSinceEpoch()), BackendResponseModel::STATUS_OK));
}

QString MockBackendService::getURL(const QString& endpoint)
{
    return endpoint;
}

void MockBackendService::loadMenu(ResponseCallback callback)
{
    callback(BackendResponseModel(BackendService::ENDPOINT_MENU, QString(),
                                  BackendResponseModel::STATUS_INTERNAL_SERVER_ERROR));
}

QString MockBackendService::userFilePath() const
{
    // For the mock user anna_1 this is anna_1_backend_encrypted_data in the storage root, so users
    // do not share a file.
    return QDir(_storage.root()).filePath(_mockuser + u'_' + MOCK_ENCRYPTED_DATA_NAME);
}

QString MockBackendService::storedPublicKey() const
{
    const auto text = readFile(userFilePath());
    if (!text)
        return {};
    // Broken JSON, a missing field or a non-string value ends as an empty string, which
    // loadUserData treats the same as no file.
    return QJsonDocument::fromJson(*text).object().value(JSON_FIELD_PUBLIC_KEY).toString();
}

// The answer of the real backend: the record key sealed for the user's
// public key, and the record sealed under the record key.
QString MockBackendService::encryptedRecord(const QString& publicKey) const
{
    const auto record = MOCK_USERS().constFind(_mockuser);
    if (record == MOCK_USERS().constEnd())
        return {};
    const QString& recordKey = _settings.demoRecordKey;
    // RSA can take only a short input, so it carries the record key, and AES under that key
    // carries the longer record. The receiver has to open them in that order.
    const auto encryptedKey = _crypto.encrypt(publicKey, recordKey, KeyType::RSA_PUBLIC);
    const auto encryptedData = _crypto.encrypt(recordKey, *record, KeyType::AES);
    if (!encryptedKey || !encryptedData) {
        Debug::error(this, QStringLiteral("Error encrypting the demo record."));
        return {};
    }
    const QJsonObject answer{{JSON_FIELD_ENCRYPTED_KEY, *encryptedKey}, {JSON_FIELD_ENCRYPTED_DATA, *encryptedData}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}
