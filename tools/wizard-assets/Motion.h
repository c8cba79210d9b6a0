#pragma once

#include "Figure.h"

// The figures' movements as poses over a clip's course t (0 to 1). Every
// motion starts and ends standing at rest: the wizard holds a clip's last
// frame until the next one starts, and the next starts from rest.
namespace Motion {

enum class Kind {
    Wave,
    Watch,
    HandsOnHips,
    WalkRight,
    WalkLeft,
    Cheer,
    Clap,
    HeartHands,
    ThumbsUp,
    Salute,
    HoldUp,
    March,
    Hop,
    Phone,
    Think,
};

FigureArt::Pose pose(Kind kind, double t);

} // namespace Motion
