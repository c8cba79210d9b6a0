#pragma once

#include <QString>

// A text shown over the picture from its time code for its duration (seconds).
struct SubTitleModel
{
    double timecode = 0;
    double duration = 0;
    QString text;
    bool enabled = false;
};
