#pragma once

#include "shell/CredentialFields.h"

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

    const QString& loginName() const { return _fields.loginName; }
    void setLoginName(const QString& name) { _fields.loginName = name; }

    // The prefix of every per-user file name, see prefixFor().
    QString loginNamePrefix() const { return prefixFor(_fields.loginName); }

    // Lower-cases the name, writes each blank as "_", escapes every other
    // character outside [a-z0-9-] as "%xx" per UTF-8 byte, and appends "_".
    // Distinct (case-folded) names give distinct prefixes, and a prefix never
    // holds a path separator or a dot, so it stays inside its folder.
    static QString prefixFor(const QString& loginName);

    const QString& refreshToken() const { return _fields.refreshToken; }
    void setRefreshToken(const QString& token) { _fields.refreshToken = token; }

    const QString& apiKey() const { return _fields.apiKey; }
    void setApiKey(const QString& key) { _fields.apiKey = key; }

    const QString& newPassword() const { return _fields.newPassword; }
    void setNewPassword(const QString& password) { _fields.newPassword = password; }

    const QString& password() const { return _fields.password; }
    void setPassword(const QString& password) { _fields.password = password; }

    const QString& derivedKey() const { return _fields.derivedKey; }
    void setDerivedKey(const QString& key) { _fields.derivedKey = key; }

    const QString& publicKey() const { return _fields.publicKey; }
    void setPublicKey(const QString& key) { _fields.publicKey = key; }

    const QString& privateKey() const { return _fields.privateKey; }
    void setPrivateKey(const QString& key) { _fields.privateKey = key; }

    const QString& timeStamp() const { return _fields.timeStamp; }
    void setTimeStamp(const QString& stamp) { _fields.timeStamp = stamp; }

    bool initialized() const { return _fields.initialized; }
    void setInitialized(bool initialized) { _fields.initialized = initialized; }

    bool loginValidated() const { return _fields.loginValidated; }
    void setLoginValidated(bool validated) { _fields.loginValidated = validated; }

    bool passwordExpired() const { return _fields.passwordExpired; }
    void setPasswordExpired(bool expired) { _fields.passwordExpired = expired; }

    // All values at once.
    const CredentialFields& fields() const { return _fields; }
    void setFields(const CredentialFields& fields) { _fields = fields; }

private:
    CredentialFields _fields;
};
