/*
 * Builds the vacation stage from its JSON config: a background, two postcard layers, moving items,
 * two galleries and a layer of masks. Layer 1 sits outside the scroll container and is scrolled by
 * its own object, while layers 2 to 7 are tweened by scrollLayers() with the delays of
 * scrollMoves(). Layer 7 masks layer 4, so the moving items show only inside the postcards'
 * window. After the entry animation, a scroll or a pick, updateSelectedStates() refreshes a range
 * of layers.
 */
#include "wizard/stageViews/StageView_07_Vacation.h"

#include "wizard/MaskContainer.h"
#include "wizard/Scaler.h"
#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/layertypes/Layertype_Gallery.h"
#include "wizard/layertypes/Layertype_GenericContainer.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageLayers/St07_BeigeBgLayer.h"
#include "wizard/stageLayers/St07_MovingItemsLayer.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageViewEvent.h"

namespace {

// The postcards' picture window, in design units.
constexpr int MASK_X = 327, MASK_Y = 120, MASK_W = 707, MASK_H = 449;

// Despite the name it also builds the galleries; it hides the concrete type, which init() has to
// recover for initLayout().
template <class T> std::unique_ptr<Layertype_StaticBase> tiles(SpriteMobile* target, const QJsonObject& config,
                                                               const char* prop, const char* list, SpriteMobile* debug)
{
    return std::make_unique<T>(target, config, config.value(prop).toObject(), config.value(list).toArray(), debug);
}

} // namespace

StageView_07_Vacation::StageView_07_Vacation(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                                             SpriteMobile* guiContainerSpr)
    : StageView_Base(stageInitDAO, stageConfigJsonObj, guiContainerSpr), _movingItems(new MaskContainer())
{
    // The background lies beneath the scroll container and scrolls on its own.
    _layers[0] = new SpriteMobile();
    addChildAt(_layers[0], 0);
    for (int n = 2; n <= LAYER_COUNT; ++n) {
        // Layer 4 is a MaskContainer, because it is the one that takes a mask in init().
        _layers[std::size_t(n - 1)] = n == 4 ? _movingItems : new SpriteMobile();
        _scrollableLayerContainer->addChild(_layers[std::size_t(n - 1)]);
    }
    addChild(_layerDEBUG);
}

StageView_07_Vacation::~StageView_07_Vacation()
{
    // The rectangles have no parent; a QPointer that has gone null makes the delete do nothing.
    for (const QPointer<DisplayObject>& mask : std::as_const(_maskVecPostcards))
        delete mask.data();
}

void StageView_07_Vacation::buildMaskVecPostcards()
{
    // One window for each scene, all three alike, since the mask layer takes a list of objects per
    // scene.
    for (int scene = 0; scene < 3; ++scene) {
        auto* rect = new SpriteMobile();
        rect->graphics().beginFill(0xFFFFFF);
        rect->graphics().drawRect(0, 0, Scaler::getScaledValue(MASK_W), Scaler::getScaledValue(MASK_H));
        rect->graphics().endFill();
        rect->setPos(Scaler::getAbs_x(MASK_X), Scaler::getAbs_y(MASK_Y));
        _maskVecPostcards << rect;
    }
}

void StageView_07_Vacation::init()
{
    const QJsonObject& config = _stageConfigJsonObj;
    _layerObjects[0] = tiles<St07_BeigeBgLayer>(layer(1), config, "tiledBg_scenesProp", "tiledBg", _layerDEBUG);
    _layerObjects[1] = tiles<Layertype_Tile>(layer(2), config, "postcardBack_scenesProp", "postcardBack", _layerDEBUG);
    _layerObjects[2] = tiles<Layertype_Tile>(layer(3), config, "postcardFront_scenesProp", "postcardFront", _layerDEBUG);
    _layerObjects[3] = tiles<St07_MovingItemsLayer>(layer(4), config, "movingItems_scenesProp", "movingItems", _layerDEBUG);
    _layerObjects[4] = tiles<Layertype_Gallery>(layer(5), config, "anim_scenesProp", "anim_scenes", _layerDEBUG);
    _layerObjects[5] = tiles<Layertype_Gallery>(layer(6), config, "anim_TextProp", "anim_Text", _layerDEBUG);
    buildMaskVecPostcards();
    Layertype_GenericContainer::DisplayObjects masks;
    for (const QPointer<DisplayObject>& mask : std::as_const(_maskVecPostcards))
        masks << QList<DisplayObject*>{mask.data()};
    // Reads the same property object as the postcard front in layer 3, so both are laid out from
    // the same properties.
    auto maskLayer = std::make_unique<Layertype_GenericContainer>(
        layer(7), config, config.value("postcardFront_scenesProp").toObject(), masks, _layerDEBUG);

    StageInitDAO& record = *_currentStageInitDAO;
    const QStringList entries = {LayerScrollBuilder::BOTTOM_TOP, LayerScrollBuilder::BOTTOM_TOP, LayerScrollBuilder::TOP_BOTTOM};
    for (int i = 0; i < 6; ++i) {
        Layertype_StaticBase& object = *_layerObjects[std::size_t(i)];
        object.createInitDisplayObjects(record, _sceneNrDAO);
        // Indices 3 to 5 lie past the three entries and fall back to TOP_BOTTOM.
        const QString& entry = i < entries.size() ? entries[i] : LayerScrollBuilder::TOP_BOTTOM;
        // What is not a gallery is cast to a tile layer unchecked, so a new kind of layer in these
        // six slots needs its own branch.
        if (auto* gallery = dynamic_cast<Layertype_Gallery*>(&object))
            registerInitTweens(gallery->initLayout(entry));
        else
            registerInitTweens(static_cast<Layertype_Tile&>(object).initLayout(entry));
    }
    maskLayer->createInitDisplayObjects(record, _sceneNrDAO);
    registerInitTweens(maskLayer->initLayout(LayerScrollBuilder::TOP_BOTTOM));
    _layerObjects[6] = std::move(maskLayer);
    _movingItems->setMask(layer(7));
    startInitAnimation();
    addPitchControlled(2, layer(2));
    for (int n = 3; n <= LAYER_COUNT; ++n)
        addPitchControlled(3, layer(n));
}

// fromLayer is 1-based. From 5 it reaches the two galleries, from 4 the moving items too; the mask
// layer 7 is never refreshed.
void StageView_07_Vacation::updateSelectedStates(int fromLayer)
{
    for (int n = fromLayer; n <= 6; ++n)
        _layerObjects[std::size_t(n - 1)]->updateSelectedState();
}

void StageView_07_Vacation::onInitAnimComplete()
{
    StageView_Base::onInitAnimComplete();
    updateSelectedStates(5);
    dispatchEvent(StageViewEvent(StageViewEvent::ON_INIT_ANIM_COMPLETE));
}

// Layer 1 is missing because St07_BeigeBgLayer::scroll() moves it.
std::vector<StageView_Base::LayerMove> StageView_07_Vacation::scrollMoves() const
{
    return {{layer(2), 0.12}, {layer(3), 0}, {layer(4), 0}, {layer(5), 0}, {layer(6), 0}, {layer(7), 0}};
}

void StageView_07_Vacation::updateLayoutBeforeScroll()
{
    for (auto& object : _layerObjects)
        object->updateLayoutBeforeScroll(_gui_lastScrollState);
    // Slot 0 is filled with this type in init(), so the cast holds; the background starts just
    // before the other layers' tweens.
    static_cast<St07_BeigeBgLayer&>(*_layerObjects[0]).scroll(_gui_lastScrollState);
    scrollView();
}

void StageView_07_Vacation::scrollView()
{
    scrollLayers(scrollMoves(), QStringLiteral("easeInOutBack"));
}

void StageView_07_Vacation::onScrollViewComplete()
{
    StageView_Base::onScrollViewComplete();
    moveLayersBack(scrollMoves());
    for (auto& object : _layerObjects)
        object->updateLayoutAfterScroll(_gui_lastScrollState);
    // After the loop, which still passes the state on.
    _gui_lastScrollState.clear();
    updateSelectedStates(5);
    finishScroll();
}

void StageView_07_Vacation::selectScene()
{
    StageView_Base::selectScene();
    updateSelectedStates(4);
}

void StageView_07_Vacation::fadeOut(bool toPreviousStage)
{
    // Here layer 1 is included and has the longest delay, 0.3. The callback calls the player only
    // if one exists.
    leave(toPreviousStage, 2.5,
          {{layer(1), 0.3}, {layer(2), 0.2}, {layer(3), 0.1}, {layer(4), 0.1}, {layer(5), 0.1}, {layer(6), 0}, {layer(7), 0.1}},
          [] {
              if (SoundPlayer::exists())
                  SoundPlayer::getInstance().ambienceVolToMax();
          });
}

void StageView_07_Vacation::dispose()
{
    // Slots are empty if init() has not run.
    for (auto& object : _layerObjects)
        if (object)
            object->dispose();
    StageManager::removeAllTweenObservationsByStageId(stageId());
    StageView_Base::dispose();
}
