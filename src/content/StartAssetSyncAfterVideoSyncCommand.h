#pragma once

#include "platform/Command.h"

// After every end of a video run, complete or not: starts the asset
// download by itself, without a question and without the network rule of a
// start the user makes. A complete asset package only has its unlock
// confirmed by a run with nothing to load.
class StartAssetSyncAfterVideoSyncCommand : public Command
{
public:
    void execute() override;
};
