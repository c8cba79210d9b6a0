#pragma once

#include "wizard/layertypes/Layertype_Tile.h"

// The vacation stage's moving things ("movingItems").
class St07_MovingItemsLayer : public Layertype_Tile
{
public:
    using Layertype_Tile::Layertype_Tile;
};
