#pragma once

#include "platform/AsyncCommand.h"

// First step of the post-login sequence: sets the pension service up from the
// decrypted record and progress that the login left in UserDataModel.
// Completes with failure, after reporting the error, when the set-up throws,
// so the sequence ends instead of waiting forever.
class InitializeQuorbServiceCommand : public AsyncCommand
{
public:
    void execute() override;
};
