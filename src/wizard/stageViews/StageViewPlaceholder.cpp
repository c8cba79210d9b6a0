#include "wizard/stageViews/StageViewPlaceholder.h"

#include "platform/Event.h"
#include "platform/TextField.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageManager/StageTransitionDAO.h"

StageViewPlaceholder::StageViewPlaceholder(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                                           SpriteMobile*)
    : _record(StageInitDAO::copyOf(stageInitDAO)), _config(stageConfigJsonObj),
      _scenesCount(quint32(stageConfigJsonObj.value("scenesCount").toInt()))
{
}

StageViewPlaceholder::~StageViewPlaceholder()
{
    if (_clock)
        StageManager::removeAllTweenObservationsByStageId(_record->stageIdStr);
}

void StageViewPlaceholder::init()
{
    _clock = &wizardClock();
    buildPicture();
    _interactive = true;
    if (SoundPlayer::exists())
        SoundPlayer::getInstance().startSceneAtmosphereSound(*_record);
    _clock->delayedCall(RUN_MS, [this] { finish(); }, this);
}

void StageViewPlaceholder::buildPicture()
{
    ResourceManager& resources = ResourceManager::getInstance();
    const QString name = !resources.getTextures(QStringLiteral("bg_0")).isEmpty() ? QStringLiteral("bg_0") : QString();
    if (!name.isEmpty()) {
        auto image = resources.getImage(name);
        image->setPos(Scaler::getAbs_x(0), 0);
        const double design = Scaler::designResolutionWidth() * Scaler::scaleFactor();
        image->setUniformScale(design / std::max(1.0, image->boundingRect().width()));
        addChild(std::move(image));
    } else {
        graphics().beginFill(StageTransitionDAO::getTransitionColorByStageId(_record->stageIdStr));
        graphics().drawRect(Scaler::VIEW_LEFT(), 0, Scaler::VIEW_WIDTH(), Scaler::VIEW_HEIGHT());
        graphics().endFill();
    }
    auto* label = new TextField(this);
    QFont font;
    font.setPixelSize(std::max(8, Scaler::getScaledValue(40)));
    font.setBold(true);
    label->setAutoSize(TextField::AutoSize::Left);
    label->setTextFormat({font, QColor(0x22, 0x22, 0x22)});
    label->setText(_record->stageIdStr);
    label->setPos(Scaler::getAbs_x(40), Scaler::getAbs_y(40));
}

void StageViewPlaceholder::finish()
{
    _interactive = false;
    const QString& id = _record->stageIdStr;
    if (id == StageTransitionDAO::ST01_PREINTRO) {
        StageManager::getInstance().resetData();
    } else if (_record->selectedSceneStatesArr && _record->sceneNr < quint32(_record->selectedSceneStatesArr->size())) {
        (*_record->selectedSceneStatesArr)[int(_record->sceneNr)] = 1;
    }
    dispatchEvent(Event(ON_FADE_OUT_START));
    _clock->delayedCall(FADE_MS, [this] { dispatchEvent(Event(ON_FADE_OUT_COMPLETE)); }, this);
}

// The close-wizard popup comes with the controls; here a close is confirmed at once.
void StageViewPlaceholder::openClosePopup(std::function<void()> callback)
{
    if (callback)
        callback();
}

void StageViewPlaceholder::removeFromParent(bool dispose)
{
    if (DisplayObject* parent = parentObject())
        parent->removeChild(this);
    if (dispose) {
        _clock = nullptr;
        deleteLater();
    }
}
