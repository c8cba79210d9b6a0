/*
 * Answers the requests of a session from in-memory tables. The calls build on each other: a token
 * request turns an invite code or refresh token into an access token, the key upload uses that
 * token to store the user's public key, and the record call encrypts the record for that key.
 * Users must be added before their first token request. The public status fields and the hook let
 * a test force other answers.
 */
#include "FakeBackend.h"

#include "security/Crypto.h"
#include "security/KeyType.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString freshRecordKey()
{
    // The sizes belong together: 4 values of 4 bytes fill exactly these 16 bytes. Changing one
    // without the other leaves bytes uninitialized or writes past the end.
    QByteArray key(16, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(key.data()), 4);
    return QString::fromLatin1(key.toBase64());
}

}

FakeBackend::FakeBackend()
{
    // The handlers capture this, so the object has to stay at its address while the server can
    // call them. serverTime is read per request, so a test may change it midway.
    server.route("POST", "/oauth/token", [this](const Request& r) { return token(r); });
    server.route("PUT", "/v1/user", [this](const Request& r) { return publicKey(r); });
    server.route("GET", "/v1/user/data", [this](const Request& r) { return userData(r); });
    server.route("GET", "/v1/file/time", [this](const Request&) {
        return Reply{200, QByteArray::number(serverTime), "text/plain"};
    });
}

void FakeBackend::addUser(const QString& loginName, const QString& inviteCode, const QString& record)
{
    // Adding a name again replaces its entry and empties the public key, so the record call
    // answers 412 until a key is uploaded.
    _users.insert(loginName, {inviteCode, record, {}});
}

FakeBackend::Reply FakeBackend::token(const Request& request)
{
    if (request.header("Authorization") != "Basic " + CLIENT_CREDENTIALS)
        return {401, R"({"error":"invalid_client"})"};
    const QUrlQuery form = request.form();
    const QString grant = form.queryItemValue("grant_type", QUrl::FullyDecoded);
    if (grant == "password") {
        const QString name = form.queryItemValue("username", QUrl::FullyDecoded);
        // The contains check comes first because operator[] would insert an entry for an unknown
        // name.
        if (!_users.contains(name) || _users[name].inviteCode != form.queryItemValue("password", QUrl::FullyDecoded))
            return {400, R"({"error":"invalid_grant"})"};
        return issueTokens(name);
    }
    if (grant == "refresh_token") {
        const QString name = _refreshTokens.value(form.queryItemValue("refresh_token", QUrl::FullyDecoded));
        if (name.isEmpty())
            return {400, R"({"error":"invalid_grant"})"};
        return issueTokens(name);
    }
    return {400, R"({"error":"unsupported_grant_type"})"};
}

FakeBackend::Reply FakeBackend::issueTokens(const QString& loginName)
{
    // Counting up first keeps the pairs distinct: the first call issues access-1 and refresh-1,
    // the second access-2 and refresh-2.
    ++_issued;
    const QString access = QStringLiteral("access-%1").arg(_issued);
    const QString refresh = QStringLiteral("refresh-%1").arg(_issued);
    _accessTokens.insert(access, loginName);
    _refreshTokens.insert(refresh, loginName);
    return {200, json({{"access_token", access}, {"refresh_token", refresh}, {"expires_in", 3600}})};
}

QString FakeBackend::userOf(const Request& request) const
{
    const QByteArray header = request.header("Authorization");
    // The match is case-sensitive, and the prefix is 7 characters long: "bearer access-1" looks up
    // "access-1". An unknown token gives an empty name, which callers answer with 401.
    if (!header.startsWith("bearer "))
        return {};
    return _accessTokens.value(QString::fromLatin1(header.mid(7)));
}

FakeBackend::Reply FakeBackend::publicKey(const Request& request)
{
    const QString name = userOf(request);
    if (name.isEmpty())
        return {401, "{}"};
    // Runs before the status is read, so the hook can still change publicKeyStatus for this very
    // request.
    if (onPublicKey)
        onPublicKey();
    // With any other status the previous key stays in place.
    if (publicKeyStatus == 200 || publicKeyStatus == 201)
        _users[name].publicKey = QJsonDocument::fromJson(request.body).object().value("publicKey").toString();
    return {publicKeyStatus, ""};
}

FakeBackend::Reply FakeBackend::userData(const Request& request)
{
    const QString name = userOf(request);
    if (name.isEmpty())
        return {401, "{}"};
    // A forced status wins over the check for a missing key.
    if (userDataStatus != 0)
        return {userDataStatus, "{}"};
    const User& user = _users[name];
    if (user.publicKey.isEmpty())
        return {412, "{}"};
    auto& crypto = Crypto::getInstance();
    const QString recordKey = freshRecordKey();
    // The record is encrypted under the fresh key, and that key under the user's public key, so
    // reading the record takes the matching private key.
    const auto encryptedKey = crypto.encrypt(user.publicKey, recordKey, KeyType::RSA_PUBLIC);
    const auto encryptedData = crypto.encrypt(recordKey, user.record, KeyType::AES);
    if (!encryptedKey || !encryptedData)
        return {500, "{}"};
    return {200, json({{"encryptedKey", *encryptedKey}, {"encryptedData", *encryptedData}})};
}
