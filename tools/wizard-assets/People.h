#pragma once

#include "ArtKit.h"
#include "Motion.h"

#include <QChar>

// Who the wizard's figures are (looks by sex and age) and the painters of
// their pictures, sized to the boxes the wizard places them in.
namespace People {

// The user's character: "f" or "m" and the age decade.
FigureArt::Person character(QChar sex, double age);
FigureArt::Person partner(QChar sex, double age);
FigureArt::Person kid(QChar sex, int variant);
FigureArt::Person teen(QChar sex, int variant);

// The character's clips: the whole figure moving, feet on the box's bottom
// edge, as big as in its 240 x 420 standing box (the selected gestures'
// boxes reach up to the stage's top for raised arms).
ArtKit::Painter characterClip(const FigureArt::Person& person, Motion::Kind kind,
                              FigureArt::HeadProp head = FigureArt::HeadProp::None,
                              FigureArt::HandProp held = FigureArt::HandProp::None);
// What stays under the character's clips: its shadow on the ground.
ArtKit::Painter characterGround();
// The figure growing older over the sequence (30 at the first frame, the
// decades at the frames the wizard starts them on), in the right `share`
// of the box.
ArtKit::Painter ageing(QChar sex, double share);
// The character of each decade of that sequence, still, as large and as
// high in a view-high picture as it shows zoomed into its big pose: the box
// 1.4 times as large, its top the pose's height above the view; the legs run
// out below. It stands inside the picture's left edge.
ArtKit::Painter bigPose(QChar sex);
// A family member moving in its own box, feet on the bottom edge.
ArtKit::Painter member(const FigureArt::Person& person, Motion::Kind kind);
// A partner: upper body moving over the still lower body that the wizard
// lays `lowerTop` pixels further down.
ArtKit::Painter partnerUpper(const FigureArt::Person& person, Motion::Kind kind, double lowerTop, double lowerHeight);
ArtKit::Painter partnerLower(const FigureArt::Person& person, double lowerTop, double lowerHeight);
// The baby in its pram, rocking and waving.
ArtKit::Painter stroller();

} // namespace People
