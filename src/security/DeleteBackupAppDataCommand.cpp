#include "security/DeleteBackupAppDataCommand.h"

#include "security/CredentialStorage.h"

void DeleteBackupAppDataCommand::run()
{
    finish(storage().removeBackupFolder());
}
