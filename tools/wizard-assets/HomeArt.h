#pragma once

#include "ArtKit.h"

// The housing stage's homes and what goes with them. The homes stand on
// their box's bottom edge; the chimneys of the row house and the detached
// house stand where the stage configuration lets their smoke rise.
namespace HomeArt {

enum class Kind { Flat, RowHouse, DetachedHouse };

ArtKit::Painter home(Kind kind);
// A low hedge in bloom along the front of the stage.
ArtKit::Painter hedge();
// Puffs of smoke rising from the clip's bottom middle and fading out.
ArtKit::Painter smoke();
// A key ring dropping in and swinging to rest.
ArtKit::Painter keys();

} // namespace HomeArt
