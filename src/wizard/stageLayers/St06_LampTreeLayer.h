#pragma once

#include "wizard/layertypes/Layertype_Tile.h"

// The housing stage's front items: the left, centre and right scenes stay
// built beside each other (only the centre's images move), so the front
// reaches over the edges of the scene windows.
class St06_LampTreeLayer : public Layertype_Tile
{
public:
    using Layertype_Tile::Layertype_Tile;

    void updateLayoutBeforeScroll(const QString& scrollstate) override;
    void updateLayoutAfterScroll(const QString& scrollstate) override;

protected:
    LayerTweens _initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime) override;

private:
    void buildNeighbourhood();
};
