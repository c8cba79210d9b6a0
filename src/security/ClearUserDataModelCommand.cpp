/*
 * Empties the four texts of the shared user data model and overwrites their memory.
 */
#include "security/ClearUserDataModelCommand.h"

#include "platform/SecretBytes.h"
#include "shell/UserDataModel.h"

namespace {

void wipeField(UserDataModel& model, const QString& (UserDataModel::*get)() const,
               void (UserDataModel::*set)(const QString&))
{
    // The copy shares the model's buffer. Wiping it before the setter ran would detach it and
    // leave the original characters in memory.
    QString value = (model.*get)();
    (model.*set)(QString());
    SecretBytes::wipe(value);
}

}

void ClearUserDataModelCommand::run()
{
    clear(userData());
    finish(true);
}

void ClearUserDataModelCommand::clear(UserDataModel& model)
{
    using M = UserDataModel;
    wipeField(model, &M::decryptedData, &M::setDecryptedData);
    wipeField(model, &M::encryptedData, &M::setEncryptedData);
    wipeField(model, &M::decryptedProgressData, &M::setDecryptedProgressData);
    wipeField(model, &M::encryptedProgressData, &M::setEncryptedProgressData);
}
