#pragma once

#include "platform/Command.h"

// On "videoPlaybackFailed": the stored video that would not play counts as
// failed, as a file that failed its download: its id leaves the record and
// loads again with the next video run, and the video package is incomplete.
// The access check follows on the next turn of the clock, once the player,
// which ends on the dashboard, has been left: the dashboard then hears the
// videos locked and offers their download again.
class MarkVideoFailedCommand : public Command
{
public:
    void execute() override;
};
