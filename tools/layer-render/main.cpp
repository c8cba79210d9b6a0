/*
 * Draws the scenery layers of four wizard stages without the wizard itself and saves each stage at
 * rest and after a scroll to the left. For each stage the atlases are loaded, a StageStack is
 * filled from bottom to top, and its render() plays the clock by hand and takes both pictures. The
 * resource manager is shared and holds one stage at a time, so a stack is gone before the next
 * stage loads. The first stage that fails ends the run.
 */
#include "HeadlessToolApp.h"
#include "WizardToolSupport.h"
#include "platform/Clock.h"
#include "shell/ApplicationError.h"
#include "wizard/gui/GUI.h"
#include "wizard/SpriteMobile.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/layertypes/LayerConfigCheck.h"
#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/layertypes/Layertype_Gallery.h"
#include "wizard/layertypes/Layertype_Tile.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/stageLayers/St03_BackgroundLayer.h"
#include "wizard/stageLayers/St03_SelectedLayer.h"
#include "wizard/stageLayers/St05_BackgroundLayer.h"
#include "wizard/stageLayers/St06_CarsLayer.h"
#include "wizard/stageLayers/St06_LampTreeLayer.h"
#include "wizard/stageLayers/St06_SelectedLayer.h"
#include "wizard/stageLayers/St07_BeigeBgLayer.h"
#include "wizard/stageManager/SceneNrDAO.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

namespace {

// Serves both as the stage size for the scaling and as the pixel size of the saved pictures.
constexpr int STAGE_W = 1180, STAGE_H = 820;

void setUpScaling()
{
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse("hi");
    StageManager::setUpScaling(STAGE_W, STAGE_H);
}

// One stage's atlases at a time, as the wizard holds them: the stages
// share texture names such as "bg_0".
bool loadStage(const QString& stageId)
{
    ResourceManager::dispose();
    ResourceManager& resources = ResourceManager::getInstance();
    // As the wizard loads them: the package's pictures cover the scaled design.
    resources.init(double(WizardResolutionProvider::getInstance().designResolutionHeight()) / STAGE_H);
    resources.enqueue(ResourceDAO("stageAssetsPkg/" + stageId, stageId, ResourceDAO::ASSET_TYPE_ATLAS));
    bool loaded = false;
    // Registered before loadAssets(), so that a load which finishes at once is noticed as well.
    resources.addEventListener(ResourceManagerEvent::ASSETS_LOADED, [&loaded](const Event&) { loaded = true; });
    StageInitDAO record;
    record.stageIdStr = stageId;
    resources.loadAssets(&record);
    // Loading proceeds with the clock's frames; after 200 of them it counts as failed.
    for (int i = 0; i < 200 && !loaded; ++i)
        Clock::instance().advanceFrames(1);
    if (!loaded)
        std::fprintf(stderr, "the atlases of %s did not load\n", qPrintable(stageId));
    return loaded;
}

// One stage's layers, bottom to top, each in a container of the root.
class StageStack
{
public:
    // The scene states start at 0; picked marks the first scene as chosen, so with three scenes
    // they read 1, 0, 0. It needs a stage with at least one scene.
    StageStack(const QString& stageId, bool picked) : _config(wizard::Stage::loadCheckedConfig(stageId))
    {
        const quint32 count = quint32(_config.value("scenesCount").toInt());
        _record.stageIdStr = stageId;
        _record.selectedSceneStatesArr = std::make_shared<SceneStates>(SceneStates(count, 0));
        if (picked)
            (*_record.selectedSceneStatesArr)[0] = 1;
        _sceneNr.init(0, count);
    }
    // Disposes of the layers while the containers they draw into still exist.
    ~StageStack()
    {
        for (auto& layer : _layers)
            layer->dispose();
    }

    // Each call puts a new container on top of the earlier ones, so the order in which layers are
    // added is the order in which they are drawn.
    SpriteMobile* container() { return _root.addChild(std::make_unique<SpriteMobile>()); }

    template <class T> T& add(std::unique_ptr<T> layer)
    {
        layer->createInitDisplayObjects(_record, _sceneNr);
        // Taken before the move empties the pointer. The reference stays valid while the stack
        // lives, even when the vector grows, since the layer itself does not move.
        T& added = *layer;
        _layers.push_back(std::move(layer));
        return added;
    }
    template <class T> T& tiles(const QString& key)
    {
        // The layer's items stand in the config under the key itself, its properties under the key
        // that propKeyOf() derives from it.
        T& layer = add(std::make_unique<T>(container(), _config, _config.value(LayerConfigCheck::propKeyOf(key)).toObject(),
                                           _config.value(key).toArray(), &_debug));
        enter(layer.initLayout(LayerScrollBuilder::BOTTOM_TOP));
        return layer;
    }
    template <class T> void background()
    {
        enter(add(std::make_unique<T>(container(), _config, &_debug)).initLayout(LayerScrollBuilder::BOTTOM_TOP));
    }
    // Unlike tiles() and background(), this starts no entry layout; such a layer gets its turn in
    // render().
    template <class T> void selected() { add(std::make_unique<T>(container(), _config, &_debug)); }

    // At rest after the layers' selected states, then halfway to the left.
    bool render(const QString& path, const std::function<void(const QString&)>& beforeScroll = {})
    {
        Clock::instance().advanceFrames(1);
        // Only galleries and selected animations are told to show their selected state. The 94
        // frames that follow give these and the entry tweens time to come to rest.
        for (auto& layer : _layers)
            if (dynamic_cast<Layertype_Gallery*>(layer.get()) || dynamic_cast<Layertype_SelectedAnim*>(layer.get()))
                layer->updateSelectedState();
        Clock::instance().advanceFrames(94);
        const bool rest = shot().save(path + "-rest.png");
        // Layers hear of the scroll before their containers move. The move itself is a single jump
        // by half the scaled design width, not an animation; the 38 frames after it are for what
        // the layers started themselves.
        for (auto& layer : _layers)
            layer->updateLayoutBeforeScroll(GUI::SCROLLSTATE_LEFT);
        if (beforeScroll)
            beforeScroll(GUI::SCROLLSTATE_LEFT);
        for (int i = 0; i < _root.numChildren(); ++i)
            if (!_still.contains(_root.getChildAt(i)))
                _root.getChildAt(i)->setX(-StageInitDAO::scaledDesignResolutionWidth() / 2);
        Clock::instance().advanceFrames(38);
        // When the first picture could not be saved, the second is not written either.
        return rest && shot().save(path + "-scroll.png");
    }
    // A container the view keeps outside its scrolling one.
    void keepStill(DisplayObject* container) { _still << container; }

private:
    // Starts every tween with an empty completion callback, as render() waits a fixed number of
    // frames instead.
    static void enter(const LayerTweens& tweens)
    {
        for (const auto& start : tweens)
            start([] {});
    }
    QImage shot() const
    {
        QImage image(STAGE_W, STAGE_H, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; black makes the places no layer covers the same on
        // every run.
        image.fill(Qt::black);
        _root.drawInto(image);
        return image;
    }

    // Members are destroyed from last to first, so the layers go before the containers, the record
    // and the config they were built with. _still only points at children of _root and owns
    // nothing.
    QJsonObject _config;
    StageInitDAO _record;
    SceneNrDAO _sceneNr;
    SpriteMobile _root, _debug;
    QList<DisplayObject*> _still;
    std::vector<std::unique_ptr<Layertype_StaticBase>> _layers;
};

// The first scene counts as picked here. Glass and awning tiles are added after the selected layer
// and so cover it.
bool renderPet(const QString& out)
{
    if (!loadStage("03_pet"))
        return false;
    StageStack pet("03_pet", true);
    pet.background<St03_BackgroundLayer>();
    pet.tiles<Layertype_Gallery>("anim_scenes");
    pet.selected<St03_SelectedLayer>();
    pet.tiles<Layertype_Tile>("glass");
    pet.tiles<Layertype_Tile>("marquiese");
    return pet.render(out + "/03_pet");
}

bool renderVehicles(const QString& out)
{
    if (!loadStage("05_vehicles"))
        return false;
    StageStack vehicles("05_vehicles", false);
    vehicles.background<St05_BackgroundLayer>();
    vehicles.tiles<Layertype_Gallery>("anim1_scenes");
    vehicles.tiles<Layertype_Tile>("pavement");
    vehicles.tiles<Layertype_Gallery>("anim2_scenes");
    vehicles.tiles<Layertype_Tile>("street");
    return vehicles.render(out + "/05_vehicles");
}

bool renderHousing(const QString& out)
{
    if (!loadStage("06_housing"))
        return false;
    StageStack housing("06_housing", false);
    for (const QString key : {"sc0_bgClouds", "sc0_skyline", "sc0_houses", "sc0_trees", "sc0_street"})
        housing.tiles<Layertype_Tile>(key);
    // Takes the same config entry as the street tiles just added, so the cars lie directly above
    // the street.
    housing.tiles<St06_CarsLayer>("sc0_street");
    housing.tiles<St06_LampTreeLayer>("frontItems");
    housing.selected<St06_SelectedLayer>();
    return housing.render(out + "/06_housing");
}

bool renderVacation(const QString& out)
{
    if (!loadStage("07_vacation"))
        return false;
    StageStack vacation("07_vacation", true);
    St07_BeigeBgLayer& beige = vacation.tiles<St07_BeigeBgLayer>("tiledBg");
    // The view's own move skips this container; the callback given to render() scrolls the layer
    // instead. beige belongs to the stack, which outlives that call.
    vacation.keepStill(&beige.renderTarget()); // it scrolls by its own distance
    for (const QString key : {"postcardBack", "postcardFront", "movingItems"})
        vacation.tiles<Layertype_Tile>(key);
    vacation.tiles<Layertype_Gallery>("anim_scenes");
    vacation.tiles<Layertype_Gallery>("anim_Text");
    return vacation.render(out + "/07_vacation", [&beige](const QString& state) { beige.scroll(state); });
}

} // namespace

int main(int argc, char** argv)
{
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quorb-layer-render OUTDIR [PACKAGE_DIR]\n");
        return 2;
    }
    wizardtool::installPackage(args.size() > 2 ? args[2] : QStringLiteral(QUORB_WIZARD_PACKAGE_DIR));
    QDir().mkpath(args[1]);
    setUpScaling();
    bool ok = false;
    try {
        // Each stage runs only if the one before it succeeded. An ApplicationError leaves ok
        // false, so it also ends in exit code 1.
        ok = renderPet(args[1]) && renderVehicles(args[1]) && renderHousing(args[1]) && renderVacation(args[1]);
    } catch (const ApplicationError& refusal) {
        std::fprintf(stderr, "quorb-layer-render: %s\n", refusal.what());
    }
    // Runs after the stacks are gone, so no layer is left that uses the atlases.
    ResourceManager::dispose();
    return ok ? 0 : 1;
}
