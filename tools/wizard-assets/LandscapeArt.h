#pragma once

#include "ArtKit.h"

// Skies, cities, meadows, roads and plants of the wizard's scenes. The wide
// strips repeat across their width (the scenes lay copies side by side),
// and the backdrops fill a whole scene.
namespace LandscapeArt {

enum class City { Far, Near };
enum class Tree { Round, Tall, Small };
// The backdrops' motifs, one per scene of the pet and vehicles stages.
enum class Backdrop {
    Morning, // the pre-intro's picture
    Garden,
    DogGarden,
    Paddock,
    EmptyGarden,
    Park,
    CountryRoad,
    BusStop,
    Town,
    Suburb,
    Boulevard,
    Footpath,
};

ArtKit::Painter clouds(int seed);
ArtKit::Painter city(City kind);
// The housing stage's skyline: towers standing on a pavement band, the
// space between them filled with the sky's colour below `skyLine` pixels,
// where the stage's own sky ends.
ArtKit::Painter skyline(double skyLine);
ArtKit::Painter meadow(int seed);
ArtKit::Painter bush();
ArtKit::Painter tree(Tree kind);
ArtKit::Painter street();
ArtKit::Painter pavement();
ArtKit::Painter backdrop(Backdrop motif);
// The pet shop's striped awning and the window pane in front of the pets.
ArtKit::Painter awning();
ArtKit::Painter windowPane();

} // namespace LandscapeArt
