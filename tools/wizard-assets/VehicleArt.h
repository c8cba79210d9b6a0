#pragma once

#include "ArtKit.h"

// Vehicles seen from the side, on the bottom edge of their box, and the
// housing street's cars and tyres. Wheels turn through a looping clip by
// exactly one spoke gap, so the loop joins.
namespace VehicleArt {

enum class Kind { Bicycle, Motorbike, Bus, SmallCar, MiddleCar, BigCar, Walker };

ArtKit::Painter vehicle(Kind kind);
// A street car's body without its tyres (the wizard lays turning tyres
// into its wheel arches): 1 drives to the right, 2 to the left.
ArtKit::Painter streetCar(int number);
ArtKit::Painter tyre(bool clockwise);
ArtKit::Painter bird();

} // namespace VehicleArt
