#pragma once

// A segment of a video that plays only for the users it applies to; a
// disabled one is skipped.
struct OptionalModel
{
    double timecode = 0;
    double duration = 0;
    bool enabled = false;

    // Ascending by time code: -1 earlier, 1 later, 0 equal.
    static int sortBehavior(const OptionalModel& a, const OptionalModel& b)
    {
        return a.timecode < b.timecode ? -1 : (a.timecode > b.timecode ? 1 : 0);
    }
};
