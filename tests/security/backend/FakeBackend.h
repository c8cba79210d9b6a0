#pragma once

#include "LoopbackServer.h"

#include <QHash>
#include <QString>
#include <functional>

// A backend of our own on a loopback server, for the session sequences: the
// OAuth2 grants, the public key, the user record encrypted for that key
// under a record key of its own, and the server time.
class FakeBackend
{
public:
    static inline const QByteArray CLIENT_CREDENTIALS = "dmVsbW9yYS1hcHA6Y2hhbmdlLW1lISEh";

    FakeBackend();

    QString baseUrl() const { return server.baseUrl(); }
    void addUser(const QString& loginName, const QString& inviteCode, const QString& record);
    QString publicKeyOf(const QString& loginName) const { return _users.value(loginName).publicKey; }

    // Seconds since 1970 as the server answers them.
    qint64 serverTime = 1767225600;
    // A status the record call answers with instead of the record (0: none).
    int userDataStatus = 0;
    // The status of the public-key upload (201 when it is accepted).
    int publicKeyStatus = 201;
    // Runs when a public key arrives, before it is answered.
    std::function<void()> onPublicKey;

    LoopbackServer server;

private:
    struct User
    {
        QString inviteCode;
        QString record;
        QString publicKey;
    };
    using Reply = LoopbackServer::Reply;
    using Request = LoopbackServer::Request;

    Reply token(const Request& request);
    Reply publicKey(const Request& request);
    Reply userData(const Request& request);
    Reply issueTokens(const QString& loginName);
    QString userOf(const Request& request) const;

    QHash<QString, User> _users;
    QHash<QString, QString> _accessTokens;
    QHash<QString, QString> _refreshTokens;
    int _issued = 0;
};
