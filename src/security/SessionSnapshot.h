#pragma once

#include "shell/CredentialFields.h"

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
    CredentialFields _credentials;
    QString _encryptedData;
    QString _decryptedData;
    QString _encryptedProgressData;
    QString _decryptedProgressData;
};
