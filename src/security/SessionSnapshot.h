#pragma once

#include <QString>

class CredentialsModel;
class UserDataModel;

// The in-memory state of a login session (credential and user-data models),
// taken before a sequence that may change it, so that a failure can put it
// back and the session goes on with the key its files belong to.
class SessionSnapshot
{
public:
    static SessionSnapshot take(const CredentialsModel& credentials, const UserDataModel& userData);
    void restore(CredentialsModel& credentials, UserDataModel& userData) const;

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
    QString _encryptedData;
    QString _decryptedData;
    QString _encryptedProgressData;
    QString _decryptedProgressData;
};
