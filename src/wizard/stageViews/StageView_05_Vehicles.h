/*
 * Declares a stage view whose six sprites move separately, each filled by one layer object that
 * the view owns and init() creates.
 */
#pragma once

#include "wizard/stageViews/StageView_Base.h"

#include <memory>

// Incomplete types are enough for the unique_ptr members as long as the destructor stays in the
// .cpp.
class St05_BackgroundLayer;
class St05_SelectedLayer;
class Layertype_Gallery;
class Layertype_Tile;

// The vehicles stage: seven scenes of six layers, each layer scrolled by its
// own tween, the nearest first. A pick shows only through the character.
class StageView_05_Vehicles : public StageView_Base
{
    Q_OBJECT

public:
    StageView_05_Vehicles(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                          SpriteMobile* guiContainerSpr);
    ~StageView_05_Vehicles() override;

    void init() override;
    void fadeOut(bool toPreviousStage = false) override;
    void dispose() override;

protected:
    void onInitAnimComplete() override;
    void updateLayoutBeforeScroll() override;
    void scrollView() override;
    void onScrollViewComplete() override;

private:
    // Sprites with their delays, read by scrollView() and again by onScrollViewComplete().
    std::vector<LayerMove> scrollMoves() const;
    // Non-owning pointers to the layer objects; the vector is built anew on each call.
    std::vector<Layertype_StaticBase*> scrollOrder() const;

    SpriteMobile* _layer1;
    SpriteMobile* _layer2;
    SpriteMobile* _layer3;
    SpriteMobile* _layer4;
    SpriteMobile* _layer5;
    SpriteMobile* _layer6;
    std::unique_ptr<St05_BackgroundLayer> _backgroundLayer;
    std::unique_ptr<Layertype_Gallery> _animLayer1;
    std::unique_ptr<Layertype_Tile> _pavementLayer;
    std::unique_ptr<Layertype_Gallery> _animLayer2;
    std::unique_ptr<Layertype_Tile> _streetLayer;
    std::unique_ptr<St05_SelectedLayer> _selectedLayer;
};
