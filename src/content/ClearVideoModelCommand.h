#pragma once

#include "platform/Command.h"

// At the end of a login session (logout or password change): drops the video
// records and the placeholder values, so the next user never meets the last
// user's personalised texts.
class ClearVideoModelCommand : public Command
{
public:
    void execute() override;
};
