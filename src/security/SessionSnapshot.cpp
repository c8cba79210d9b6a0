#include "security/SessionSnapshot.h"

#include "shell/CredentialsModel.h"
#include "shell/UserDataModel.h"

SessionSnapshot SessionSnapshot::take(const CredentialsModel& c, const UserDataModel& u)
{
    SessionSnapshot s;
    s._loginName = c.loginName();
    s._refreshToken = c.refreshToken();
    s._apiKey = c.apiKey();
    s._newPassword = c.newPassword();
    s._password = c.password();
    s._derivedKey = c.derivedKey();
    s._publicKey = c.publicKey();
    s._privateKey = c.privateKey();
    s._timeStamp = c.timeStamp();
    s._initialized = c.initialized();
    s._loginValidated = c.loginValidated();
    s._passwordExpired = c.passwordExpired();
    s._encryptedData = u.encryptedData();
    s._decryptedData = u.decryptedData();
    s._encryptedProgressData = u.encryptedProgressData();
    s._decryptedProgressData = u.decryptedProgressData();
    return s;
}

void SessionSnapshot::restore(CredentialsModel& c, UserDataModel& u) const
{
    c.setLoginName(_loginName);
    c.setRefreshToken(_refreshToken);
    c.setApiKey(_apiKey);
    c.setNewPassword(_newPassword);
    c.setPassword(_password);
    c.setDerivedKey(_derivedKey);
    c.setPublicKey(_publicKey);
    c.setPrivateKey(_privateKey);
    c.setTimeStamp(_timeStamp);
    c.setInitialized(_initialized);
    c.setLoginValidated(_loginValidated);
    c.setPasswordExpired(_passwordExpired);
    u.setEncryptedData(_encryptedData);
    u.setDecryptedData(_decryptedData);
    u.setEncryptedProgressData(_encryptedProgressData);
    u.setDecryptedProgressData(_decryptedProgressData);
}
