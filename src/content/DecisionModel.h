#pragma once

#include <QString>

// A stop at which the user picks how the video goes on: the left or the right
// box jumps to its time code; -1 goes on where playback stopped. A null
// tooltip means none.
struct DecisionModel
{
    double timecode = 0;
    double leftTimeCode = 0;
    double rightTimeCode = 0;
    QString description;
    QString leftHeadline;
    QString rightHeadline;
    QString leftSubline;
    QString rightSubline;
    QString tooltip;
};
