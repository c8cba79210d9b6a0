#pragma once

#include "security/CredentialCommand.h"

// Wipes the record and the progress, encrypted and decrypted.
class ClearUserDataModelCommand : public CredentialCommand
{
public:
    static void clear(UserDataModel& model);

protected:
    void run() override;
};
