#pragma once

#include "ArtKit.h"

// The timelapse's orbit view: square pictures that turn about their centre.
// A body circling the planet stands at the top of its otherwise clear square,
// `body` pixels across.
namespace SpaceArt {

ArtKit::Painter space();
ArtKit::Painter stars(int count);
ArtKit::Painter atmosphere();
ArtKit::Painter sun(double body);
ArtKit::Painter moon(double body);
ArtKit::Painter balloon(double body);
ArtKit::Painter cloudRing(int count);
ArtKit::Painter planet();

} // namespace SpaceArt
