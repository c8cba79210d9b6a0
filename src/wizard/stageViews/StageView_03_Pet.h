/*
 * Pairs five raw sprite pointers with five owned layer objects, which stay null until init()
 * creates them.
 */
#pragma once

#include "wizard/stageViews/StageView_Base.h"

#include <memory>

// Declarations are enough here because the destructor is defined in the .cpp, where the layer
// types are complete.
class St03_BackgroundLayer;
class Layertype_Gallery;
class St03_SelectedLayer;
class Layertype_Tile;

// The pet stage: four scenes (small, medium, big pet, none) of five layers,
// scrolled together by the base's container tween.
class StageView_03_Pet : public StageView_Base
{
    Q_OBJECT

public:
    StageView_03_Pet(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj, SpriteMobile* guiContainerSpr);
    ~StageView_03_Pet() override;

    void init() override;
    void selectScene() override;
    void fadeOut(bool toPreviousStage = false) override;
    void dispose() override;

protected:
    void onInitAnimComplete() override;
    void updateLayoutBeforeScroll() override;
    void onScrollViewComplete() override;

private:
    // Runs after the entry animation, a scroll and a pick.
    void updateSelectedStates();

    // From _layer1 to _layer5 the sprites carry _backgroundLayer, _animLayer, _selectedLayer,
    // _glassLayer and _marquieseLayer.
    SpriteMobile* _layer1;
    SpriteMobile* _layer2;
    SpriteMobile* _layer3;
    SpriteMobile* _layer4;
    SpriteMobile* _layer5;
    std::unique_ptr<St03_BackgroundLayer> _backgroundLayer;
    std::unique_ptr<Layertype_Gallery> _animLayer;
    std::unique_ptr<St03_SelectedLayer> _selectedLayer;
    std::unique_ptr<Layertype_Tile> _glassLayer;
    std::unique_ptr<Layertype_Tile> _marquieseLayer;
};
