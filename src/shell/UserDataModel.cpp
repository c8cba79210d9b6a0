/*
 * Registers a callback that reads the four texts when called; it captures this, so the destructor
 * removes it.
 */
#include "shell/UserDataModel.h"

#include "shell/Debug.h"

UserDataModel::UserDataModel()
{
    Debug::addSecretSource(this, [this] {
        return QStringList{_encryptedData, _decryptedData, _encryptedProgressData, _decryptedProgressData};
    });
}

UserDataModel::~UserDataModel()
{
    Debug::removeSecretSource(this);
}
