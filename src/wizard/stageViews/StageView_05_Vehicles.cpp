/*
 * Builds the vehicles stage from its JSON config and scrolls its six layers one by one instead of
 * as a single container. init() fills the sprites and starts the entry animation; a scroll then
 * goes from updateLayoutBeforeScroll() to scrollView() and ends in onScrollViewComplete().
 * scrollOrder() gives the layer objects told of a scroll and scrollMoves() the sprites with their
 * delays, so both sides of a scroll work on the same lists.
 */
#include "wizard/stageViews/StageView_05_Vehicles.h"

#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/layertypes/Layertype_Gallery.h"
#include "wizard/layertypes/Layertype_Tile.h"
#include "wizard/stageLayers/St05_BackgroundLayer.h"
#include "wizard/stageLayers/St05_SelectedLayer.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageViewEvent.h"

StageView_05_Vehicles::StageView_05_Vehicles(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                                             SpriteMobile* guiContainerSpr)
    : StageView_Base(stageInitDAO, stageConfigJsonObj, guiContainerSpr),
      _layer1(new SpriteMobile(_scrollableLayerContainer)), _layer2(new SpriteMobile(_scrollableLayerContainer)),
      _layer3(new SpriteMobile(_scrollableLayerContainer)), _layer4(new SpriteMobile(_scrollableLayerContainer)),
      _layer5(new SpriteMobile(_scrollableLayerContainer)), _layer6(new SpriteMobile(_scrollableLayerContainer))
{
    addChild(_layerDEBUG);
}

StageView_05_Vehicles::~StageView_05_Vehicles() = default;

void StageView_05_Vehicles::init()
{
    const QJsonObject& config = _stageConfigJsonObj;
    StageInitDAO& record = *_currentStageInitDAO;
    // Builds, fills and returns a tile layer; the key "pavement" reads "pavement_scenesProp" and
    // the list "pavement".
    const auto tile = [&](SpriteMobile* target, const QString& key) {
        auto layer = std::make_unique<Layertype_Tile>(target, config, config.value(key + "_scenesProp").toObject(),
                                                      config.value(key).toArray(), _layerDEBUG);
        layer->createInitDisplayObjects(record, _sceneNrDAO);
        return layer;
    };
    // Unlike the tiles, a gallery's list key has a suffix too: "anim1" reads "anim1_scenesProp"
    // and "anim1_scenes".
    const auto gallery = [&](SpriteMobile* target, const QString& key) {
        auto layer = std::make_unique<Layertype_Gallery>(target, config, config.value(key + "_scenesProp").toObject(),
                                                         config.value(key + "_scenes").toArray(), _layerDEBUG);
        layer->createInitDisplayObjects(record, _sceneNrDAO);
        return layer;
    };
    _backgroundLayer = std::make_unique<St05_BackgroundLayer>(_layer1, config, _layerDEBUG);
    _backgroundLayer->createInitDisplayObjects(record, _sceneNrDAO);
    _animLayer1 = gallery(_layer2, "anim1");
    _pavementLayer = tile(_layer3, "pavement");
    _animLayer2 = gallery(_layer4, "anim2");
    _streetLayer = tile(_layer5, "street");
    _selectedLayer = std::make_unique<St05_SelectedLayer>(_layer6, config, _layerDEBUG);
    _selectedLayer->createInitDisplayObjects(record, _sceneNrDAO);

    // The selected layer gets no initLayout() call and so registers no entry tween.
    registerInitTweens(_backgroundLayer->initLayout(LayerScrollBuilder::BOTTOM_TOP));
    registerInitTweens(_animLayer1->initLayout(LayerScrollBuilder::BOTTOM_TOP));
    registerInitTweens(_pavementLayer->initLayout(LayerScrollBuilder::BOTTOM_TOP));
    registerInitTweens(_animLayer2->initLayout(LayerScrollBuilder::BOTTOM_TOP));
    registerInitTweens(_streetLayer->initLayout(LayerScrollBuilder::BOTTOM_TOP));
    startInitAnimation();
    addPitchControlled(2, _layer5);
    addPitchControlled(3, _layer4);
    addPitchControlled(3, _layer3);
}

void StageView_05_Vehicles::onInitAnimComplete()
{
    StageView_Base::onInitAnimComplete();
    dispatchEvent(StageViewEvent(StageViewEvent::ON_INIT_ANIM_COMPLETE));
}

// The entries are null until init() has run: dispose() checks for that, while the scroll steps
// need init() first. The selected layer is in the list, so it is updated with every scroll.
std::vector<Layertype_StaticBase*> StageView_05_Vehicles::scrollOrder() const
{
    return {_backgroundLayer.get(), _pavementLayer.get(), _streetLayer.get(),
            _selectedLayer.get(),   _animLayer1.get(),    _animLayer2.get()};
}

// The delays let the nearest layers start first: street and selected layer at 0, pavement and
// second gallery at 0.05, background and first gallery at 0.1.
std::vector<StageView_Base::LayerMove> StageView_05_Vehicles::scrollMoves() const
{
    return {{_layer1, 0.1}, {_layer2, 0.1}, {_layer3, 0.05}, {_layer4, 0.05}, {_layer5, 0}, {_layer6, 0}};
}

void StageView_05_Vehicles::updateLayoutBeforeScroll()
{
    for (Layertype_StaticBase* layer : scrollOrder())
        layer->updateLayoutBeforeScroll(_gui_lastScrollState);
    scrollView();
}

// Replaces the base's container tween, since the layers need separate delays.
void StageView_05_Vehicles::scrollView()
{
    scrollLayers(scrollMoves(), QStringLiteral("easeInOut"));
}

void StageView_05_Vehicles::onScrollViewComplete()
{
    StageView_Base::onScrollViewComplete();
    // Takes the same list as scrollView(), so each sprite that was scrolled is also moved back,
    // before the layers update their layout.
    moveLayersBack(scrollMoves());
    for (Layertype_StaticBase* layer : scrollOrder())
        layer->updateLayoutAfterScroll(_gui_lastScrollState);
    finishScroll();
}

void StageView_05_Vehicles::fadeOut(bool toPreviousStage)
{
    // Twice the scroll delays, in the same order: 0.1 becomes 0.2 and 0.05 becomes 0.1.
    leave(toPreviousStage, 2.5,
          {{_layer1, 0.2}, {_layer2, 0.2}, {_layer3, 0.1}, {_layer4, 0.1}, {_layer5, 0}, {_layer6, 0}});
}

void StageView_05_Vehicles::dispose()
{
    for (Layertype_StaticBase* layer : scrollOrder())
        if (layer)
            layer->dispose();
    StageView_Base::dispose();
}
