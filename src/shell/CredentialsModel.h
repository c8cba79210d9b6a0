#pragma once

#include <QString>

// The current user's login name, secrets and session flags. Secret fields are
// plain texts or their encrypted form, depending on the step of the session
// sequence that last touched them. Every value set here is withheld from the
// log console.
class CredentialsModel
{
public:
    // Last parts of the user's credential file names (after loginNamePrefix()).
    static inline const QString PUBLIC_KEY_NAME = QStringLiteral("public");
    static inline const QString PRIVATE_KEY_NAME = QStringLiteral("private");
    static inline const QString REFRESH_TOKEN_NAME = QStringLiteral("refreshToken");
    static inline const QString TIMESTAMP_NAME = QStringLiteral("timestamp");

    CredentialsModel();
    ~CredentialsModel();
    CredentialsModel(const CredentialsModel&) = delete;
    CredentialsModel& operator=(const CredentialsModel&) = delete;

    const QString& loginName() const { return _loginName; }
    void setLoginName(const QString& name) { _loginName = name; }

    // The prefix of every per-user file name, see prefixFor().
    QString loginNamePrefix() const { return prefixFor(_loginName); }

    // Lower-cases the name, writes each blank as "_", escapes every other
    // character outside [a-z0-9-] as "%xx" per UTF-8 byte, and appends "_".
    // Distinct (case-folded) names give distinct prefixes, and a prefix never
    // holds a path separator or a dot, so it stays inside its folder.
    static QString prefixFor(const QString& loginName);

    const QString& refreshToken() const { return _refreshToken; }
    void setRefreshToken(const QString& token) { _refreshToken = token; }

    const QString& apiKey() const { return _apiKey; }
    void setApiKey(const QString& key) { _apiKey = key; }

    const QString& newPassword() const { return _newPassword; }
    void setNewPassword(const QString& password) { _newPassword = password; }

    const QString& password() const { return _password; }
    void setPassword(const QString& password) { _password = password; }

    const QString& derivedKey() const { return _derivedKey; }
    void setDerivedKey(const QString& key) { _derivedKey = key; }

    const QString& publicKey() const { return _publicKey; }
    void setPublicKey(const QString& key) { _publicKey = key; }

    const QString& privateKey() const { return _privateKey; }
    void setPrivateKey(const QString& key) { _privateKey = key; }

    const QString& timeStamp() const { return _timeStamp; }
    void setTimeStamp(const QString& stamp) { _timeStamp = stamp; }

    bool initialized() const { return _initialized; }
    void setInitialized(bool initialized) { _initialized = initialized; }

    bool loginValidated() const { return _loginValidated; }
    void setLoginValidated(bool validated) { _loginValidated = validated; }

    bool passwordExpired() const { return _passwordExpired; }
    void setPasswordExpired(bool expired) { _passwordExpired = expired; }

private:
    QString _loginName;
    QString _refreshToken;
    QString _apiKey;
    QString _newPassword;
    QString _password;
    QString _derivedKey;
    QString _publicKey;
    QString _privateKey;
    QString _timeStamp;
    bool _initialized = false;
    bool _loginValidated = false;
    bool _passwordExpired = false;
};
