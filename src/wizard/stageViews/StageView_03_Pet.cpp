/*
 * Builds the pet stage from its JSON config: init() fills five sprites with layer objects,
 * registers the entry tweens of four of them and starts the entry animation. A scroll runs from
 * updateLayoutBeforeScroll() through the base's scrollView() to onScrollViewComplete(), with
 * _gui_lastScrollState telling the layers about the scroll on both sides of it. The gallery and
 * the selected layer also refresh after the entry animation, a scroll or a pick, which needs
 * init() to have run.
 */
#include "wizard/stageViews/StageView_03_Pet.h"

#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/layertypes/Layertype_Gallery.h"
#include "wizard/layertypes/Layertype_Tile.h"
#include "wizard/stageLayers/St03_BackgroundLayer.h"
#include "wizard/stageLayers/St03_SelectedLayer.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageViewEvent.h"

// The sprites are children of the scroll container, so moving that container carries the five of
// them along; _layerDEBUG is added to the view itself.
StageView_03_Pet::StageView_03_Pet(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                                   SpriteMobile* guiContainerSpr)
    : StageView_Base(stageInitDAO, stageConfigJsonObj, guiContainerSpr), _layer1(new SpriteMobile(_scrollableLayerContainer)),
      _layer2(new SpriteMobile(_scrollableLayerContainer)), _layer3(new SpriteMobile(_scrollableLayerContainer)),
      _layer4(new SpriteMobile(_scrollableLayerContainer)), _layer5(new SpriteMobile(_scrollableLayerContainer))
{
    addChild(_layerDEBUG);
}

// Defined here because destroying the unique_ptr members needs the complete layer types, which
// this file includes.
StageView_03_Pet::~StageView_03_Pet() = default;

void StageView_03_Pet::init()
{
    const QJsonObject& config = _stageConfigJsonObj;
    StageInitDAO& record = *_currentStageInitDAO;
    _backgroundLayer = std::make_unique<St03_BackgroundLayer>(_layer1, config, _layerDEBUG);
    _backgroundLayer->createInitDisplayObjects(record, _sceneNrDAO);
    _animLayer = std::make_unique<Layertype_Gallery>(_layer2, config, config.value("anim_scenesProp").toObject(),
                                                     config.value("anim_scenes").toArray(), _layerDEBUG);
    _animLayer->createInitDisplayObjects(record, _sceneNrDAO);
    _selectedLayer = std::make_unique<St03_SelectedLayer>(_layer3, config, _layerDEBUG);
    // This layer gets display objects but no initLayout() call, so it adds no entry tween below.
    _selectedLayer->createInitDisplayObjects(record, _sceneNrDAO);
    _glassLayer = std::make_unique<Layertype_Tile>(_layer4, config, config.value("glass_scenesProp").toObject(),
                                                   config.value("glass").toArray(), _layerDEBUG);
    _glassLayer->createInitDisplayObjects(record, _sceneNrDAO);
    _marquieseLayer = std::make_unique<Layertype_Tile>(_layer5, config, config.value("marquiese_scenesProp").toObject(),
                                                       config.value("marquiese").toArray(), _layerDEBUG);
    _marquieseLayer->createInitDisplayObjects(record, _sceneNrDAO);

    registerInitTweens(_backgroundLayer->initLayout(LayerScrollBuilder::BOTTOM_TOP));
    registerInitTweens(_animLayer->initLayout(LayerScrollBuilder::BOTTOM_TOP));
    registerInitTweens(_glassLayer->initLayout(LayerScrollBuilder::BOTTOM_TOP));
    registerInitTweens(_marquieseLayer->initLayout(LayerScrollBuilder::TOP_BOTTOM));
    // Started after the four registrations above, so that the animation has its tweens.
    startInitAnimation();
    addPitchControlled(3, _layer2);
    addPitchControlled(3, _layer3);
}

void StageView_03_Pet::onInitAnimComplete()
{
    StageView_Base::onInitAnimComplete();
    updateSelectedStates();
    dispatchEvent(StageViewEvent(StageViewEvent::ON_INIT_ANIM_COMPLETE));
}

// Dereferences both layers unchecked, so init() must come first.
void StageView_03_Pet::updateSelectedStates()
{
    _animLayer->updateSelectedState();
    _selectedLayer->updateSelectedState();
}

void StageView_03_Pet::updateLayoutBeforeScroll()
{
    _backgroundLayer->updateLayoutBeforeScroll(_gui_lastScrollState);
    _animLayer->updateLayoutBeforeScroll(_gui_lastScrollState);
    _glassLayer->updateLayoutBeforeScroll(_gui_lastScrollState);
    _marquieseLayer->updateLayoutBeforeScroll(_gui_lastScrollState);
    scrollView();
}

void StageView_03_Pet::onScrollViewComplete()
{
    StageView_Base::onScrollViewComplete();
    _backgroundLayer->updateLayoutAfterScroll(_gui_lastScrollState);
    _animLayer->updateLayoutAfterScroll(_gui_lastScrollState);
    _glassLayer->updateLayoutAfterScroll(_gui_lastScrollState);
    _marquieseLayer->updateLayoutAfterScroll(_gui_lastScrollState);
    // Cleared only now because the four calls above still read the state.
    _gui_lastScrollState.clear();
    updateSelectedStates();
    finishScroll();
}

void StageView_03_Pet::selectScene()
{
    StageView_Base::selectScene();
    updateSelectedStates();
}

void StageView_03_Pet::fadeOut(bool toPreviousStage)
{
    // The second value of each pair is the layer's delay: the selected layer starts at once, the
    // other four 0.1 later.
    leave(toPreviousStage, 2.5, {{_layer1, 0.1}, {_layer2, 0.1}, {_layer3, 0}, {_layer4, 0.1}, {_layer5, 0.1}});
}

void StageView_03_Pet::dispose()
{
    // The explicit element type turns the differently typed pointers into base pointers. Each is
    // null until init() has made its layer, hence the check.
    for (Layertype_StaticBase* layer : std::initializer_list<Layertype_StaticBase*>{
             _backgroundLayer.get(), _animLayer.get(), _selectedLayer.get(), _marquieseLayer.get(), _glassLayer.get()})
        if (layer)
            layer->dispose();
    StageManager::removeAllTweenObservationsByStageId(stageId());
    StageView_Base::dispose();
}
