#pragma once

#include "ArtKit.h"

// The pet stage's animals, seen from the side and facing the character on
// the left, standing on their box's bottom edge. Their idle loops breathe,
// wag and nod; picked, they jump for joy.
namespace PetArt {

enum class Kind { Hamster, Dog, Horse, None };

ArtKit::Painter pet(Kind kind, bool selected);
// Hearts rising and fading over the picked pet, looping.
ArtKit::Painter hearts();

} // namespace PetArt
