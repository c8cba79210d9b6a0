#include "security/SessionSnapshot.h"

#include "shell/CredentialsModel.h"
#include "shell/UserDataModel.h"

SessionSnapshot SessionSnapshot::take(const CredentialsModel& c, const UserDataModel& u)
{
    SessionSnapshot s;
    s._credentials = c.fields();
    s._encryptedData = u.encryptedData();
    s._decryptedData = u.decryptedData();
    s._encryptedProgressData = u.encryptedProgressData();
    s._decryptedProgressData = u.decryptedProgressData();
    return s;
}

void SessionSnapshot::restore(CredentialsModel& c, UserDataModel& u) const
{
    c.setFields(_credentials);
    u.setEncryptedData(_encryptedData);
    u.setDecryptedData(_decryptedData);
    u.setEncryptedProgressData(_encryptedProgressData);
    u.setDecryptedProgressData(_decryptedProgressData);
}
