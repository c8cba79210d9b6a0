#pragma once

#include "platform/Command.h"

// Tells whether the video package is complete: "videoAssetsCheckSuccess" or
// "videoSyncCheckFailed".
class EvaluateVideoAccessCommand : public Command
{
public:
    void execute() override;
};
