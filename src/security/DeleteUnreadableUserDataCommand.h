#pragma once

#include "security/CredentialCommand.h"

// After a (re-)registration saved new credential files for a login name:
// removes what is left from the user's earlier keys and would make every
// later login fail. "userdata" was encrypted for the old key pair and goes;
// "progress" goes unless the new derived key opens it (the same password was
// chosen again). Fails when such a file cannot be removed.
class DeleteUnreadableUserDataCommand : public CredentialCommand
{
protected:
    void run() override;

private:
    bool isReadable(const QByteArray& progress) const;
};
