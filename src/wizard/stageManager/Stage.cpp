/*
 * Runs one wizard stage at a time: it checks the configuration, builds the scene for the stage id,
 * puts it into the scene container and registers it with StageAI before starting it. The character
 * and the controls are made once and stay across stage changes; only the scene is replaced. For a
 * change, disposeCurrentView has to come before update, which does not remove the old scene
 * itself. Calls from outside are passed on to the current scene, and dispose ends the scene before
 * the shared services.
 */
#include "wizard/stageManager/Stage.h"

#include "shell/ApplicationError.h"
#include "wizard/DevicePitchController.h"
#include "wizard/gui/GUI.h"
#include "wizard/layertypes/LayerConfigCheck.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageViews/IStageView_01_Intro.h"
#include "wizard/stageViews/IStageView_08_Timelapse.h"
#include "wizard/stageViews/StageView_01_PreIntro.h"
#include "wizard/stageViews/StageView_01_Intro.h"
#include "wizard/stageViews/StageView_03_Pet.h"
#include "wizard/stageViews/StageView_05_Vehicles.h"
#include "wizard/stageViews/StageView_06_Housing.h"
#include "wizard/stageViews/StageView_07_Vacation.h"
#include "wizard/stageViews/StageView_08_Timelapse.h"

#include <QHash>


namespace wizard {

namespace {

// One factory shared by all stages; as a local static it exists from its first use, whatever the
// order in which other statics are set up.
Stage::SceneFactory& sceneFactory()
{
    static Stage::SceneFactory factory;
    return factory;
}

template <class View>
std::unique_ptr<IStageView> makeView(const StageInitDAO& record, const QJsonObject& config, SpriteMobile* gui)
{
    return std::make_unique<View>(record, config, gui);
}

bool isPositiveNumber(const QJsonValue& value)
{
    return value.isDouble() && std::isfinite(value.toDouble()) && value.toDouble() > 0;
}

// The character's clips: a frame rate above 0 and at least one idle animation.
bool humanPropsOk(const QJsonObject& config)
{
    const QJsonObject props = config.value("humanProps").toObject();
    const QJsonValue idles = props.value("ammountIdleAnims");
    // The idle count has to be a whole number from 1 to 64: 3 passes, while 2.5, 0 and 65 are
    // refused.
    return isPositiveNumber(props.value("fps")) && isPositiveNumber(idles) && idles.toDouble() <= 64
           && idles.toDouble() == std::floor(idles.toDouble());
}

} // namespace

void Stage::setSceneFactory(SceneFactory factory)
{
    sceneFactory() = std::move(factory);
}

Stage::Stage(std::shared_ptr<StageInitDAO> stageInitDAO)
    : _stageInitDAO(std::move(stageInitDAO)), _stageViewContainerSpr(new SpriteMobile(this)), _human(new Human()),
      _guiContainerSpr(new SpriteMobile())
{
    // The order of adding sets what covers what: the scene container is already a child, so the
    // character comes above it and the controls on top.
    addChild(_human);
    addChild(_guiContainerSpr);
}

Stage::~Stage() = default;

void Stage::checkConfig(const QString& stageId, const QJsonObject& config)
{
    StageView_Base::checkStageConfig(stageId, config);
    // The pre-intro is let through without character properties; every other stage id needs them.
    if (stageId != QLatin1String("01_preIntro") && !humanPropsOk(config))
        throw ApplicationError(QStringLiteral("refused stage configuration of ") + stageId + QStringLiteral(": humanProps"));
}

std::unique_ptr<IStageView> Stage::makeScene(const QJsonObject& config)
{
    using Make = std::unique_ptr<IStageView> (*)(const StageInitDAO&, const QJsonObject&, SpriteMobile*);
    static const QHash<QString, Make> scenes = {
        {"01_preIntro", &makeView<StageView_01_PreIntro>}, {"01_intro", &makeView<StageView_01_Intro>},
        {"03_pet", &makeView<StageView_03_Pet>},           {"05_vehicles", &makeView<StageView_05_Vehicles>},
        {"06_housing", &makeView<StageView_06_Housing>},   {"07_vacation", &makeView<StageView_07_Vacation>},
        {"08_timelapse", &makeView<StageView_08_Timelapse>},
    };
    const QString& id = _stageInitDAO->stageIdStr;
    const Make make = scenes.value(id);
    // The table is asked before the factory, so an unknown stage id throws even when a factory is
    // set.
    if (!make)
        throw ApplicationError(id + QStringLiteral(" is not supported yet!"));
    if (const SceneFactory& factory = sceneFactory())
        return factory(*_stageInitDAO, config, _guiContainerSpr);
    return make(*_stageInitDAO, config, _guiContainerSpr);
}

QJsonObject Stage::loadCheckedConfig(const QString& stageId)
{
    ResourceManager& resources = ResourceManager::getInstance();
    QJsonObject config = resources.loadStageConfig(stageId);
    // Both checks throw before a scene is made, so a refused configuration never reaches a scene's
    // constructor.
    checkConfig(stageId, config);
    LayerConfigCheck::check(stageId, config, &resources);
    return config;
}

void Stage::init(bool isUpdate)
{
    _stageConfigJsonObj = loadCheckedConfig(_stageInitDAO->stageIdStr);
    std::unique_ptr<IStageView> scene = makeScene(_stageConfigJsonObj);
    _stageView = scene.get();
    // Ownership passes from the unique_ptr to the display list here; _stageView stays a plain
    // pointer that must be cleared when the scene is removed.
    _stageViewContainerSpr->addChild(&scene.release()->displayObject());
    StageAI& ai = StageAI::getInstance();
    if (!isUpdate) {
        // Character, controls and view are all registered before the view's init() runs, so the
        // scene can reach them through StageAI from its first step.
        ai.registerHuman(_human);
        _human->init(_stageInitDAO, _stageConfigJsonObj);
        _gui = new GUI(_stageInitDAO);
        _guiContainerSpr->addChild(_gui);
        ai.registerGUI(_gui);
        ai.registerView(_stageView);
        _stageView->init();
        ai.registerDevicePitchController(&DevicePitchController::getInstance());
        DevicePitchController::getInstance().setActive(true);
        return;
    }
    // On a change of stage the character is not initialised again, and the controls get the new
    // record before the new scene starts.
    ai.registerView(_stageView);
    _gui->update(_stageInitDAO);
    _stageView->init();
}

void Stage::update(std::shared_ptr<StageInitDAO> stageInitDAO)
{
    _stageInitDAO = std::move(stageInitDAO);
    init(true);
}

std::shared_ptr<StageInitDAO> Stage::getStageInitDAO() const
{
    // Once a scene exists its own record is the answer; the one handed to the stage serves only
    // while there is none.
    return _stageView ? _stageView->getStageInitDAO() : _stageInitDAO;
}

bool Stage::fadeOutToPreviousStage() const
{
    return _stageView && _stageView->fadeOutToPreviousStage();
}

bool Stage::stageIsInInteractionMode() const
{
    return _stageView && _stageView->stageIsInInteractionMode();
}

void Stage::openClosePopup(std::function<void()> callback)
{
    if (_stageView)
        _stageView->openClosePopup(std::move(callback));
}

void Stage::pdfCreationHasFinished(bool success)
{
    // The cast gives null when there is no scene or when a factory's scene lacks the timelapse
    // interface; both throw, as does any other stage id.
    auto* timelapse = dynamic_cast<IStageView_08_Timelapse*>(_stageView);
    if (_stageInitDAO->stageIdStr != QLatin1String("08_timelapse") || !timelapse)
        throw ApplicationError(QStringLiteral("pdfCreationHasFinished function call only allowed at 08_timelapse stage!"));
    timelapse->pdfCreationHasFinished(success);
}

void Stage::stageModalBlurOutComplete()
{
    // Unlike the PDF notice, this one is ignored on other stages and by scenes without the
    // matching interface.
    const QString& id = _stageInitDAO->stageIdStr;
    if (id == QLatin1String("01_intro")) {
        if (auto* intro = dynamic_cast<IStageView_01_Intro*>(_stageView))
            intro->stageModalBlurOutComplete();
    } else if (id == QLatin1String("08_timelapse")) {
        if (auto* timelapse = dynamic_cast<IStageView_08_Timelapse*>(_stageView))
            timelapse->stageModalBlurOutComplete();
    }
}

void Stage::disposeCurrentView()
{
    if (!_stageView)
        return;
    // StageAI has to let go of the view before the removal disposes it, or it would keep a pointer
    // to a scene that is gone.
    if (StageAI::exists())
        StageAI::getInstance().releaseView(_stageView);
    _stageView->removeFromParent(true);
    // Cleared so that a second call returns early and the queries above answer as without a scene.
    _stageView = nullptr;
}

void Stage::dispose()
{
    // The scene goes first, while StageAI still exists to release it; the shared services follow
    // after the character and the children.
    disposeCurrentView();
    if (_human)
        _human->dispose();
    removeChildren();
    StageAI::dispose();
    SoundPlayer::dispose();
    ResourceManager::dispose();
    // These two were children and are gone from the display list; the null also keeps a repeated
    // dispose() from touching the character again.
    _human = nullptr;
    _gui = nullptr;
}

} // namespace wizard
