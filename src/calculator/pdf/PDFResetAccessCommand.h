#pragma once

#include "platform/Command.h"

// At logout: the next user starts without the last user's report flag and file.
class PDFResetAccessCommand : public Command
{
public:
    void execute() override;
};
