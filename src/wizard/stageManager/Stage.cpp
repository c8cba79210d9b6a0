#include "wizard/stageManager/Stage.h"

#include "shell/ApplicationError.h"
#include "wizard/DevicePitchController.h"
#include "wizard/gui/GUI.h"
#include "wizard/layertypes/LayerConfigCheck.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageManager/IStageView.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageViews/StageViewPlaceholder.h"

#include <QHash>

namespace wizard {

Stage::Stage(std::shared_ptr<StageInitDAO> stageInitDAO)
    : _stageInitDAO(std::move(stageInitDAO)), _stageViewContainerSpr(new SpriteMobile(this)), _human(new Human()),
      _guiContainerSpr(new SpriteMobile())
{
    addChild(_human);
    addChild(_guiContainerSpr);
}

Stage::~Stage() = default;

void Stage::checkConfig(const QString& stageId, const QJsonObject& config)
{
    static const QHash<QString, int> selectionScenes = {{"03_pet", 4}, {"05_vehicles", 7}, {"06_housing", 3}, {"07_vacation", 3}};
    const QJsonValue count = config.value("scenesCount");
    const bool countOk = count.isDouble() && count.toDouble() >= 1 && count.toDouble() <= 16
                         && count.toDouble() == std::floor(count.toDouble());
    if (!countOk || (selectionScenes.contains(stageId) && count.toInt() != selectionScenes.value(stageId)))
        throw ApplicationError(QStringLiteral("refused stage configuration of ") + stageId + QStringLiteral(": scenesCount"));
    if (config.contains("horizontalScrollTime") && !config.value("horizontalScrollTime").isDouble())
        throw ApplicationError(QStringLiteral("refused stage configuration of ") + stageId + QStringLiteral(": horizontalScrollTime"));
}

std::unique_ptr<IStageView> Stage::makeScene(const QJsonObject& config)
{
    static const QStringList scenes = {"01_preIntro", "01_intro", "03_pet", "05_vehicles", "06_housing", "07_vacation", "08_timelapse"};
    const QString& id = _stageInitDAO->stageIdStr;
    if (!scenes.contains(id))
        throw ApplicationError(id + QStringLiteral(" is not supported yet!"));
    return std::make_unique<StageViewPlaceholder>(*_stageInitDAO, config, _guiContainerSpr);
}

void Stage::init(bool isUpdate)
{
    _stageConfigJsonObj = ResourceManager::getInstance().loadStageConfig(_stageInitDAO->stageIdStr);
    checkConfig(_stageInitDAO->stageIdStr, _stageConfigJsonObj);
    LayerConfigCheck::check(_stageInitDAO->stageIdStr, _stageConfigJsonObj, &ResourceManager::getInstance());
    std::unique_ptr<IStageView> scene = makeScene(_stageConfigJsonObj);
    _stageView = scene.get();
    _stageViewContainerSpr->addChild(&scene.release()->displayObject());
    StageAI& ai = StageAI::getInstance();
    if (!isUpdate) {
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

void Stage::pdfCreationHasFinished()
{
    if (_stageInitDAO->stageIdStr != QLatin1String("08_timelapse") || !_stageView)
        throw ApplicationError(QStringLiteral("pdfCreationHasFinished function call only allowed at 08_timelapse stage!"));
    _stageView->pdfCreationHasFinished();
}

void Stage::stageModalBlurOutComplete()
{
    const QString& id = _stageInitDAO->stageIdStr;
    if (_stageView && (id == QLatin1String("01_intro") || id == QLatin1String("08_timelapse")))
        _stageView->stageModalBlurOutComplete();
}

void Stage::disposeCurrentView()
{
    if (!_stageView)
        return;
    _stageView->removeFromParent(true);
    _stageView = nullptr;
}

void Stage::dispose()
{
    disposeCurrentView();
    removeChildren();
    StageAI::dispose();
    SoundPlayer::dispose();
    ResourceManager::dispose();
    _human = nullptr;
    _gui = nullptr;
}

} // namespace wizard
