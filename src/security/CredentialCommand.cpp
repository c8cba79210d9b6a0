#include "security/CredentialCommand.h"

#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void CredentialCommand::execute()
{
    Debug::info(this, "init");
    run();
}

void CredentialCommand::finish(bool success)
{
    if (isCompleted())
        return;
    Debug::info(this, "done");
    complete(success);
}

CredentialsModel& CredentialCommand::credentials() const
{
    return inject<CredentialsModel>();
}

UserDataModel& CredentialCommand::userData() const
{
    return inject<UserDataModel>();
}

CredentialStorage& CredentialCommand::storage() const
{
    return inject<CredentialStorage>();
}
