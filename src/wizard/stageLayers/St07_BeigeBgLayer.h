#pragma once

#include "wizard/layertypes/Layertype_Tile.h"

// The vacation stage's beige background. Its container stays outside the
// view's scrolling one: during a scroll it moves by its own, shorter
// distance, the width of "bgStatic_0", of which the background repeats.
class St07_BeigeBgLayer : public Layertype_Tile
{
public:
    using Layertype_Tile::Layertype_Tile;

    // Called by the view right after updateLayoutBeforeScroll.
    void scroll(const QString& gui_lastScrollState);
};
