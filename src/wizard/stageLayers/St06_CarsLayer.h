#pragma once

#include "wizard/layertypes/Layertype_Tile.h"

// The housing street's cars: instead of images, the centre scene gets a
// container "SpriteCarsLayer_" + scene number, which for scene 0 holds the
// street cars. Scrolls bring no cars in; they appear when a scroll to
// scene 0 has ended, at their start positions.
class St06_CarsLayer : public Layertype_Tile
{
public:
    using Layertype_Tile::Layertype_Tile;

    void updateLayoutBeforeScroll(const QString& scrollstate) override;
    void updateLayoutAfterScroll(const QString& scrollstate) override;
    void updateSelectedState() override {}

protected:
    void instanciateImages(qint32 deltaX, const QList<quint32>& usedSceneNumbersArr) override;
};
