/*
 * Runs a stage of three scenes whose 26 layers are numbered from 1: eight for each scene, then two
 * shared ones in front. layerSpec() turns a number into kind, config keys, delay and pitch group,
 * and buildLayer() makes the layer object from that. A scroll goes from
 * updateLayoutBeforeScroll(), which restacks the scenes, through scrollView() to
 * onScrollViewComplete(). Layer numbers are 1-based while the arrays behind them are 0-based, so
 * an object sits at n - 1.
 */
#include "wizard/stageViews/StageView_06_Housing.h"

#include "wizard/MaskContainer.h"
#include "wizard/Scaler.h"
#include "wizard/gui/GUI.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/layertypes/Layertype_Gallery.h"
#include "wizard/layertypes/Layertype_GenericContainer.h"
#include "wizard/layertypes/Layertype_Tile.h"
#include "wizard/stageLayers/St06_CarsLayer.h"
#include "wizard/stageLayers/St06_LampTreeLayer.h"
#include "wizard/stageLayers/St06_SelectedLayer.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageViews/StageViewEvent.h"

namespace {

// Picks the class that buildLayer() makes; Sky and Mask share Layertype_GenericContainer and
// differ in their rectangle.
enum class Kind { Sky, Tile, Cars, Mask, Gallery, Front };

struct LayerSpec
{
    Kind kind;
    QString prop;
    QString list; // empty: the layer reads no picture list
    // The base delay; scrollMoves() adds 0.1 while the layer's scene is the one leaving.
    double scrollDelay;
    int pitchGroup; // 0: none
};

// The five picture layers a scene has between its sky and clouds and its mask.
struct SceneLayer
{
    Kind kind;
    const char* name; // of "sc<s>_<name>_scenesProp" and the list "sc<s>_<name>"
    double scrollDelay;
    int pitchGroup;
};

struct SceneSpec
{
    double skyScrollDelay; // the sky rectangle's and the clouds'
    std::array<SceneLayer, 5> pictures;
};

// Each scene is eight layers: the sky rectangle, the clouds, five picture
// layers and the mask of the scene's window.
constexpr int LAYERS_PER_SCENE = 8;
// Row s holds the pictures for layers 8 * s + 3 to 8 * s + 7, so their order fixes the layer
// numbers. Scene 0 names "street" twice: layers 6 and 7 read the same keys, one as tiles and one
// as cars.
const std::array<SceneSpec, 3> SCENES = {{
    {0.1, {{{Kind::Tile, "skyline", 0.08, 0},
            {Kind::Tile, "houses", 0.09, 0},
            {Kind::Tile, "trees", 0.04, 4},
            {Kind::Tile, "street", 0.02, 3},
            {Kind::Cars, "street", 0.02, 3}}}},
    {0.08, {{{Kind::Tile, "skyline", 0.09, 0},
             {Kind::Tile, "meadow", 0.04, 0},
             {Kind::Tile, "houses", 0.03, 4},
             {Kind::Tile, "trees", 0.02, 3},
             {Kind::Gallery, "anims", 0.02, 3}}}},
    {0.1, {{{Kind::Tile, "skyline1", 0.08, 0},
            {Kind::Tile, "skyline2", 0.06, 0},
            {Kind::Tile, "skyline3", 0.04, 0},
            {Kind::Tile, "houses", 0.02, 3},
            {Kind::Gallery, "anims", 0.02, 3}}}},
}};
constexpr double MASK_SCROLL_DELAY = 0.02;
const LayerSpec FRONT_LAYER = {Kind::Front, "frontItems_scenesProp", "frontItems", 0.02, 2};

QString sceneProp(int scene, const char* name)
{
    return QStringLiteral("sc%1_%2_scenesProp").arg(scene).arg(QLatin1String(name));
}

// Layers 1 to 25; layer 26, the selected-state clips, has no entry of its own.
LayerSpec layerSpec(int n)
{
    // Layer 26 would get this entry as well, so the callers leave it out or treat it on its own.
    if (n > 3 * LAYERS_PER_SCENE)
        return FRONT_LAYER;
    // n must be at least 1. For n = 13 the scene is 12 / 8 = 1 and the index 12 % 8 = 4, so
    // pictures[2] applies: "houses" with delay 0.03 and group 4.
    const int scene = (n - 1) / LAYERS_PER_SCENE;
    const int index = (n - 1) % LAYERS_PER_SCENE;
    const SceneSpec& spec = SCENES.at(std::size_t(scene));
    const QString clouds = sceneProp(scene, "bgClouds");
    // The sky and the mask have no pictures; they borrow the property object of the scene's
    // clouds.
    if (index == 0)
        return {Kind::Sky, clouds, {}, spec.skyScrollDelay, 0};
    if (index == 1)
        return {Kind::Tile, clouds, QStringLiteral("sc%1_bgClouds").arg(scene), spec.skyScrollDelay, 0};
    if (index == LAYERS_PER_SCENE - 1)
        return {Kind::Mask, clouds, {}, MASK_SCROLL_DELAY, 0};
    const SceneLayer& picture = spec.pictures.at(std::size_t(index - 2));
    return {picture.kind, sceneProp(scene, picture.name), QStringLiteral("sc%1_%2").arg(scene).arg(QLatin1String(picture.name)),
            picture.scrollDelay, picture.pitchGroup};
}

constexpr quint32 SKY_COLOUR = 0xD9EAF6;
constexpr int SELECTED_LAYER = 26;

// Bottom to top after a scroll that leaves scene c: the incoming scene lies
// above the one it covers.
constexpr std::array<std::array<int, 3>, 3> STACK_LEFT = {{{0, 2, 1}, {0, 1, 2}, {2, 1, 0}}};
// Row 1, for example, puts scene 1 at the bottom, 0 over it and 2 on top.
constexpr std::array<std::array<int, 3>, 3> STACK_RIGHT = {{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}};

// The leaving delays of the centre scene's layers (first layer, then on).
constexpr std::array<std::array<double, 7>, 3> LEAVE_DELAYS = {{
    {0.7, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2},
    {1.0, 0.8, 0.6, 0.5, 0.4, 0.2, 0.2},
    {1.0, 1.0, 0.8, 0.6, 0.4, 0.2, 0.2},
}};

// Layers 1 to 8 give 0, 9 to 16 give 1, 17 to 24 give 2; the shared layers 25 and 26 give -1.
int sceneOfLayer(int n)
{
    return n <= 3 * LAYERS_PER_SCENE ? (n - 1) / LAYERS_PER_SCENE : -1;
}

} // namespace

StageView_06_Housing::StageView_06_Housing(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                                           SpriteMobile* guiContainerSpr)
    : StageView_Base(stageInitDAO, stageConfigJsonObj, guiContainerSpr)
{
    for (auto& scene : _scenes)
        scene = new MaskContainer(_scrollableLayerContainer);
    for (int n = 1; n <= LAYER_COUNT; ++n) {
        const int scene = sceneOfLayer(n);
        // The shared layers hang on the view, outside the scene containers, so no scene mask clips
        // them.
        DisplayObject* parent = scene >= 0 ? static_cast<DisplayObject*>(_scenes[std::size_t(scene)]) : this;
        _layers[std::size_t(n - 1)] = new SpriteMobile(parent);
        _layers[std::size_t(n - 1)]->setObjectName(QStringLiteral("layer%1").arg(n));
    }
    addChild(_layerDEBUG);
}

StageView_06_Housing::~StageView_06_Housing()
{
    // buildRect() gives the rectangles no parent. A QPointer is null once its object is gone, so a
    // rectangle deleted elsewhere is not deleted twice.
    for (const QPointer<DisplayObject>& rect : std::as_const(_rects))
        delete rect.data();
}

DisplayObject* StageView_06_Housing::buildRect(qint32 height, quint32 colour)
{
    auto* rect = new SpriteMobile();
    rect->graphics().beginFill(colour);
    rect->graphics().drawRect(0, 0, StageInitDAO::scaledDesignResolutionWidth(), height);
    rect->graphics().endFill();
    rect->setPos(Scaler::getAbs_x(0), 0);
    _rects << rect;
    return rect;
}

void StageView_06_Housing::buildLayer(int n)
{
    const LayerSpec spec = layerSpec(n);
    const QJsonObject& config = _stageConfigJsonObj;
    SpriteMobile* target = layer(n);
    const QJsonObject prop = config.value(spec.prop).toObject();
    const QJsonArray list = spec.list.isEmpty() ? QJsonArray() : config.value(spec.list).toArray();
    // Generic so that initLayout() is called on the concrete type. The object is moved into the
    // base-class slot last, since the calls before still use it.
    const auto made = [&](auto layerObject) {
        layerObject->createInitDisplayObjects(*_currentStageInitDAO, _sceneNrDAO);
        registerInitTweens(layerObject->initLayout(LayerScrollBuilder::TOP_BOTTOM));
        _layerObjects[std::size_t(n - 1)] = std::move(layerObject);
    };
    switch (spec.kind) {
    case Kind::Sky:
    case Kind::Mask: {
        const qint32 h = StageInitDAO::scaledDesignResolutionHeight();
        Layertype_GenericContainer::DisplayObjects perScene(3);
        // Only the layer's own scene gets a rectangle: layer 9 fills list 1 and leaves lists 0 and
        // 2 empty.
        perScene[sceneOfLayer(n)] << (spec.kind == Kind::Sky ? buildRect(h / 2, SKY_COLOUR) : buildRect(h, 0xFFFFFF));
        made(std::make_unique<Layertype_GenericContainer>(target, config, prop, perScene, _layerDEBUG));
        break;
    }
    case Kind::Tile:
        made(std::make_unique<Layertype_Tile>(target, config, prop, list, _layerDEBUG));
        break;
    case Kind::Cars:
        made(std::make_unique<St06_CarsLayer>(target, config, prop, list, _layerDEBUG));
        // Only the sprite is hidden: the layer object must still exist, as the scroll steps call
        // layers 1 to 25 without a null check.
        if (WizardResolutionProvider::getInstance().skipMoveAnims())
            target->setVisible(false); // the phone package has no street traffic
        break;
    case Kind::Gallery:
        made(std::make_unique<Layertype_Gallery>(target, config, prop, list, _layerDEBUG));
        break;
    case Kind::Front:
        made(std::make_unique<St06_LampTreeLayer>(target, config, prop, list, _layerDEBUG));
        break;
    }
}

void StageView_06_Housing::init()
{
    for (int n = 1; n < SELECTED_LAYER; ++n)
        buildLayer(n);
    auto selected = std::make_unique<St06_SelectedLayer>(layer(SELECTED_LAYER), _stageConfigJsonObj, _layerDEBUG);
    selected->createInitDisplayObjects(*_currentStageInitDAO, _sceneNrDAO);
    _layerObjects[SELECTED_LAYER - 1] = std::move(selected);
    for (int s = 0; s < 3; ++s)
        _scenes[std::size_t(s)]->setMask(layer(LAYERS_PER_SCENE * (s + 1)));
    startInitAnimation();
    addPitchControlled(2, layer(26));
    addPitchControlled(2, layer(25));
    // Front layer 25 has group 2 and was added above, so the filter keeps it from being added
    // twice.
    for (int n = 1; n < SELECTED_LAYER; ++n) {
        const int group = layerSpec(n).pitchGroup;
        if (group == 3 || group == 4)
            addPitchControlled(group, layer(n));
    }
}

void StageView_06_Housing::onInitAnimComplete()
{
    StageView_Base::onInitAnimComplete();
    _layerObjects[SELECTED_LAYER - 1]->updateSelectedState();
    dispatchEvent(StageViewEvent(StageViewEvent::ON_INIT_ANIM_COMPLETE));
}

void StageView_06_Housing::updateLayoutBeforeScroll()
{
    for (int n = 1; n < SELECTED_LAYER; ++n)
        _layerObjects[std::size_t(n - 1)]->updateLayoutBeforeScroll(_gui_lastScrollState);
    // The centre number still names the scene being left; the restacking comes before the motion
    // starts.
    restackScenes(_sceneNrDAO.sceneNr_center());
    scrollView();
}

void StageView_06_Housing::restackScenes(quint32 leaving)
{
    // A state other than SCROLLSTATE_LEFT takes the right-hand table; at() throws if leaving is
    // above 2.
    const auto& table = _gui_lastScrollState == GUI::SCROLLSTATE_LEFT ? STACK_LEFT : STACK_RIGHT;
    const std::array<int, 3>& order = table.at(leaving);
    // Works from the top down: the middle scene goes beneath the top one, then the bottom scene
    // beneath the middle.
    _scenes[std::size_t(order[1])]->stackBefore(_scenes[std::size_t(order[2])]);
    _scenes[std::size_t(order[0])]->stackBefore(_scenes[std::size_t(order[1])]);
}

std::vector<StageView_Base::LayerMove> StageView_06_Housing::scrollMoves(quint32 leaving) const
{
    std::vector<LayerMove> moves;
    for (int n = 1; n <= LAYER_COUNT; ++n) {
        const double delay = n == SELECTED_LAYER ? 0 : layerSpec(n).scrollDelay;
        // When scene 1 leaves, its layer 13 waits 0.03 + 0.1 = 0.13, while front layer 25 stays at
        // 0.02 because its scene is -1.
        moves.push_back({layer(n), delay + (sceneOfLayer(n) == int(leaving) ? 0.1 : 0)});
    }
    return moves;
}

void StageView_06_Housing::scrollView()
{
    scrollLayers(scrollMoves(_sceneNrDAO.sceneNr_center()), QStringLiteral("easeInOut"));
}

void StageView_06_Housing::onScrollViewComplete()
{
    // Read before the base call, so that scrollMoves() below gets the same scene as in
    // scrollView().
    const quint32 left = _sceneNrDAO.sceneNr_center();
    StageView_Base::onScrollViewComplete();
    moveLayersBack(scrollMoves(left));
    for (int n = 1; n < SELECTED_LAYER; ++n)
        _layerObjects[std::size_t(n - 1)]->updateLayoutAfterScroll(_gui_lastScrollState);
    _gui_lastScrollState.clear();
    _layerObjects[SELECTED_LAYER - 1]->updateSelectedState();
    finishScroll();
}

void StageView_06_Housing::selectScene()
{
    StageView_Base::selectScene();
    _layerObjects[SELECTED_LAYER - 1]->updateSelectedState();
}

void StageView_06_Housing::fadeOut(bool toPreviousStage)
{
    const quint32 centre = _sceneNrDAO.sceneNr_center();
    std::vector<LayerMove> moves;
    const auto& delays = LEAVE_DELAYS.at(centre);
    // With centre 2 this covers layers 17 to 23. Layer 24, the mask, is not moved, and neither are
    // the other two scenes.
    for (std::size_t i = 0; i < delays.size(); ++i)
        moves.push_back({layer(int(centre * LAYERS_PER_SCENE + i + 1)), delays[i]});
    moves.push_back({layer(25), 0.1});
    moves.push_back({layer(26), 0});
    leave(toPreviousStage, 2.5, moves);
}

void StageView_06_Housing::dispose()
{
    for (auto& layerObject : _layerObjects)
        if (layerObject)
            layerObject->dispose();
    StageView_Base::dispose();
}
