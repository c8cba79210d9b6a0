#pragma once

#include "platform/Command.h"

// After a video run: starts the asset download by itself, but only when the
// video package is complete (a paused or failed video run starts nothing),
// and under the network rule of a start: over mobile data the user is asked
// first. An asset package that is complete already starts at once: its run
// has nothing to load and only confirms the unlock.
class StartAssetSyncAfterVideoSyncCommand : public Command
{
public:
    void execute() override;
};
