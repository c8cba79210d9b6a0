#pragma once

#include "security/CredentialCommand.h"

// Puts the server time into `timeStamp`; fails offline or on a failed answer.
class GetTimeStampCommand : public CredentialCommand
{
protected:
    void run() override;
};
