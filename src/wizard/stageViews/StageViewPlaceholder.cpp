#include "wizard/stageViews/StageViewPlaceholder.h"

#include "platform/TextField.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageManager/StageTransitionDAO.h"
#include "wizard/stageViews/StageViewEvent.h"

StageViewPlaceholder::StageViewPlaceholder(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                                           SpriteMobile*)
    : _record(StageInitDAO::copyOf(stageInitDAO)), _config(stageConfigJsonObj)
{
    // Without "scenesCount" in the config toInt() gives 0. If init() then turns the record's scene
    // down, the fallback is scene 0 of max(0, 1) = 1 scene.
    const auto count = quint32(stageConfigJsonObj.value("scenesCount").toInt());
    if (!_sceneNrDAO.init(_record->sceneNr, count))
        _sceneNrDAO.init(0, std::max(count, 1u));
}

StageViewPlaceholder::~StageViewPlaceholder()
{
    // _clock is set by init() and cleared by dispose(), so this runs just for a view that was
    // started and not disposed.
    if (_clock)
        StageManager::removeAllTweenObservationsByStageId(_record->stageIdStr);
}

void StageViewPlaceholder::init()
{
    _clock = &wizardClock();
    buildPicture();
    // Sent through the clock instead of directly, so that the event does not go out from inside
    // init().
    _clock->delayedCall(0, [this] {
        _interactive = true;
        dispatchEvent(StageViewEvent(StageViewEvent::ON_INIT_ANIM_COMPLETE));
    }, this);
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
        // The picture is fitted to the scaled design width: 2048 over a picture 1024 wide gives
        // scale 2. The lower limit of 1.0 avoids a division by zero for an empty picture.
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

// A missing state array, or a centre scene beyond its end, counts as not selected.
bool StageViewPlaceholder::isSelected() const
{
    const auto& states = _record->selectedSceneStatesArr;
    const quint32 centre = _sceneNrDAO.sceneNr_center();
    return states && centre < quint32(states->size()) && states->at(int(centre)) == 1;
}

// Toggles the centre scene between 1 and 0; without a state for that scene nothing changes.
void StageViewPlaceholder::selectScene()
{
    auto& states = _record->selectedSceneStatesArr;
    const quint32 centre = _sceneNrDAO.sceneNr_center();
    if (states && centre < quint32(states->size()))
        (*states)[int(centre)] = isSelected() ? 0 : 1;
}

// selectScene() toggles, so it is called only while the scene is unselected; otherwise it would
// take back a choice already made.
void StageViewPlaceholder::finish()
{
    if (_record->stageIdStr == StageTransitionDAO::ST01_PREINTRO)
        StageManager::getInstance().resetData();
    else if (!isSelected())
        selectScene();
    fadeOut(false);
}

void StageViewPlaceholder::fadeOut(bool toPreviousStage)
{
    // Set before the start event, so a listener that asks fadeOutToPreviousStage() gets the
    // direction of this fade.
    _toPreviousStage = toPreviousStage;
    _interactive = false;
    dispatchEvent(StageViewEvent(StageViewEvent::ON_FADE_OUT_START));
    _clock->delayedCall(FADE_MS, [this] { dispatchEvent(StageViewEvent(StageViewEvent::ON_FADE_OUT_COMPLETE)); }, this);
}

void StageViewPlaceholder::scrollRight()
{
    dispatchEvent(StageViewEvent(StageViewEvent::ON_SCROLL_START));
    scrollTo(_sceneNrDAO.sceneNr_left());
}

void StageViewPlaceholder::scrollLeft()
{
    dispatchEvent(StageViewEvent(StageViewEvent::ON_SCROLL_START));
    scrollTo(_sceneNrDAO.sceneNr_right());
}

// The scene numbers and the record change together before the completion event, so listeners find
// both in step.
void StageViewPlaceholder::scrollTo(quint32 sceneNr)
{
    _sceneNrDAO.init(sceneNr, _sceneNrDAO.scenesCount());
    _record->sceneNr = sceneNr;
    dispatchEvent(StageViewEvent(StageViewEvent::ON_SCROLL_COMPLETE));
}

// The close-wizard popup comes with the controls; here a close is confirmed at once.
void StageViewPlaceholder::openClosePopup(std::function<void()> callback)
{
    if (callback)
        callback();
}

void StageViewPlaceholder::dispose()
{
    _clock = nullptr;
    deleteLater();
}

void StageViewPlaceholder::removeFromParent(bool dispose)
{
    if (DisplayObject* parent = parentObject())
        parent->removeChild(this);
    // The parameter hides the method of the same name, hence the explicit this.
    if (dispose)
        this->dispose();
}
