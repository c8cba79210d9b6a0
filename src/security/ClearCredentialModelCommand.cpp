/*
 * Empties the shared credentials model text by text, resets its two login flags and has the crypto
 * service drop its keys. The work sits in the static clear(), which needs only the model and the
 * service, so it can also be called without running a command.
 */
#include "security/ClearCredentialModelCommand.h"

#include "platform/SecretBytes.h"
#include "security/CryptoService.h"
#include "shell/CredentialsModel.h"

namespace {

// Takes the value out of the model before wiping it, so the model's copy is
// the one overwritten rather than a detached duplicate.
void wipeField(CredentialsModel& model, const QString& (CredentialsModel::*get)() const,
               void (CredentialsModel::*set)(const QString&))
{
    QString value = (model.*get)();
    (model.*set)(QString());
    SecretBytes::wipe(value);
}

}

void ClearCredentialModelCommand::run()
{
    clear(credentials(), inject<CryptoService>());
    finish(true);
}

void ClearCredentialModelCommand::clear(CredentialsModel& model, CryptoService& crypto)
{
    using M = CredentialsModel;
    wipeField(model, &M::derivedKey, &M::setDerivedKey);
    wipeField(model, &M::publicKey, &M::setPublicKey);
    wipeField(model, &M::privateKey, &M::setPrivateKey);
    wipeField(model, &M::refreshToken, &M::setRefreshToken);
    wipeField(model, &M::newPassword, &M::setNewPassword);
    wipeField(model, &M::password, &M::setPassword);
    wipeField(model, &M::timeStamp, &M::setTimeStamp);
    wipeField(model, &M::apiKey, &M::setApiKey);
    // Both flags describe the credentials just wiped and would be stale beside empty fields.
    model.setLoginValidated(false);
    model.setPasswordExpired(false);
    // The service holds keys of its own, so emptying the model alone would not end the session.
    crypto.clearKeys();
}
