#pragma once

#include "ArtKit.h"

// The vacation stage's postcards and what moves on them: a holiday close to
// home (camping by a lake), one in Europe (a seaside town) and a long trip
// far away (a cruise to a palm island).
namespace TripArt {

enum class Kind { Camping, Seaside, Cruise };

// The postcard's picture, framed in its white border.
ArtKit::Painter postcard(Kind kind);
ArtKit::Painter postcardBack();
// The animated scene laid over the postcard's picture; picked, it cheers.
ArtKit::Painter scene(Kind kind, bool selected);
// The little thing that drifts across the picture.
ArtKit::Painter drifter(Kind kind);
// The greeting across the card's foot, with a beating heart.
ArtKit::Painter greeting();

} // namespace TripArt
