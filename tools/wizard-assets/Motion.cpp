#include "Motion.h"

#include "ArtKit.h"

#include <cmath>

using ArtKit::swing;
using FigureArt::Pose;

namespace Motion {
namespace {

QPointF blend(QPointF a, QPointF b, double k) { return a + (b - a) * k; }

// How far a motion has left rest: 0 at both ends, 1 in the middle, with a
// plateau so the gesture is held a moment.
double envelope(double t) { return std::min(1.0, 1.6 * std::sin(M_PI * t)); }

Pose withHands(QPointF left, QPointF right, double k)
{
    Pose rest, pose;
    pose.hand[0] = blend(rest.hand[0], left, k);
    pose.hand[1] = blend(rest.hand[1], right, k);
    return pose;
}

// A step in place: feet lift by turns, arms swing against them, the body
// bobs and leans into the direction of travel.
Pose walk(double t, double direction, double armSwing)
{
    Pose pose;
    const double phase = std::sin(2 * M_PI * t);
    for (int side = 0; side < 2; ++side) {
        const double lift = std::max(0.0, side == 0 ? phase : -phase) * 0.06;
        // Outward x of a step towards `direction`: positive for the leading side.
        const double towards = (side == 0 ? -1 : 1) * direction;
        pose.foot[side] = {0.012 + towards * 0.025 * std::sin(M_PI * t), 0.47 - lift};
        // The arm that swings forward comes up a little and in across the body.
        const double forward = std::max(0.0, side == 0 ? -phase : phase) * armSwing;
        pose.hand[side] = {0.012 - forward * 0.3, 0.37 - forward};
    }
    pose.bob = 0.012 * std::abs(phase);
    pose.lean = direction * 3 * std::sin(M_PI * t);
    pose.look = direction * 0.8 * envelope(t);
    return pose;
}

} // namespace

Pose pose(Kind kind, double t)
{
    const double e = envelope(t);
    Pose pose;
    switch (kind) {
    case Kind::Wave:
        pose = withHands({0.012, 0.37}, {0.06 + 0.035 * swing(3 * t) * e, -0.21}, e);
        pose.joy = e > 0.5;
        break;
    case Kind::Watch:
        pose = withHands({-0.02, 0.13}, {-0.07, 0.18}, e);
        pose.look = -0.7 * e;
        break;
    case Kind::HandsOnHips: pose = withHands({0.07, 0.26}, {0.07, 0.26}, e); pose.look = 0.5 * swing(t); break;
    case Kind::WalkRight: pose = walk(t, 1, 0.06); break;
    case Kind::WalkLeft: pose = walk(t, -1, 0.06); break;
    case Kind::Cheer:
        pose = withHands({0.11, -0.3}, {0.11, -0.3}, e);
        pose.bob = 0.035 * std::abs(std::sin(2 * M_PI * t)) * e;
        pose.joy = e > 0.3;
        break;
    case Kind::Clap: {
        const double apart = 0.03 * (1 + std::cos(2 * M_PI * 3 * t));
        pose = withHands({-0.07 + apart, 0.14}, {-0.07 + apart, 0.14}, e);
        pose.joy = e > 0.3;
        break;
    }
    case Kind::HeartHands: pose = withHands({-0.055, 0.19}, {-0.055, 0.19}, e); pose.bob = 0.01 * e; break;
    case Kind::ThumbsUp: pose = withHands({0.012, 0.37}, {0.1, 0.04 + 0.02 * swing(2 * t)}, e); pose.joy = e > 0.5; break;
    case Kind::Salute: pose = withHands({0.012, 0.37}, {-0.03, -0.15}, e); break;
    case Kind::HoldUp:
        pose = withHands({0.05, 0.3}, {0.11 + 0.015 * swing(2 * t), -0.2}, e);
        pose.joy = e > 0.5;
        break;
    case Kind::March:
        pose = walk(std::fmod(2 * t, 1.0), 0, 0.1);
        pose.joy = true;
        break;
    case Kind::Hop:
        pose = withHands({0.1, 0.05}, {0.1, 0.05}, e);
        pose.bob = 0.07 * std::abs(std::sin(2 * M_PI * t));
        pose.joy = true;
        break;
    case Kind::Phone:
        pose = withHands({0.012, 0.37}, {-0.05, 0.15}, e);
        pose.look = -0.4 * e;
        pose.held = e > 0.2 ? FigureArt::HandProp::Phone : FigureArt::HandProp::None;
        break;
    case Kind::Think: pose = withHands({-0.06, 0.2}, {-0.06, 0.06}, e); pose.look = 0.6 * swing(t); break;
    }
    return pose;
}

} // namespace Motion
