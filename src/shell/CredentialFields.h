#pragma once

#include <QString>

// The values CredentialsModel holds, as one copyable record: what a session
// sequence takes aside before it may change them and puts back on failure.
struct CredentialFields
{
    QString loginName;
    QString refreshToken;
    QString apiKey;
    QString newPassword;
    QString password;
    QString derivedKey;
    QString publicKey;
    QString privateKey;
    QString timeStamp;
    bool initialized = false;
    bool loginValidated = false;
    bool passwordExpired = false;
};
