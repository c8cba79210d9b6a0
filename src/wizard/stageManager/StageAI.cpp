/*
 * Answers the notices of the scene, the character, the controls and the tilt controller with calls
 * on one another and on the stage manager. Every register function first empties its own listener
 * scope, so a new partner replaces the old one instead of being heard beside it. Stage manager,
 * controls and character have to be registered before a scene sends notices, because handlers here
 * call them directly. Steps that run after a delay or an animation ask view() again, since the
 * scene may have gone in the meantime.
 */
#include "wizard/stageManager/StageAI.h"

#include "platform/DisplayObject.h"
#include "shell/ApplicationError.h"
#include "wizard/DevicePitchController.h"
#include "wizard/PolaroidManager.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/GUIEvent.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageComponents/HumanEvent.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageManager/StageTransitionDAO.h"
#include "wizard/stageViews/IStageView_08_Timelapse.h"
#include "wizard/stageViews/StageViewEvent.h"

#include <cmath>

namespace {
std::unique_ptr<StageAI> g_instance;

void stopSceneAtmosphereSound()
{
    // Without a player there is nothing to stop, and a scroll or fade-out goes on in silence.
    if (SoundPlayer::exists())
        SoundPlayer::getInstance().stopSceneAtmosphereSound();
}
} // namespace

StageAI::StageAI() : SingletonGuard("StageAI") {}

StageAI::~StageAI() = default;

StageAI& StageAI::getInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<StageAI>();
    return *g_instance;
}

bool StageAI::exists()
{
    return g_instance != nullptr;
}

void StageAI::dispose()
{
    g_instance.reset();
}

IStageView* StageAI::view() const
{
    // _view is a plain pointer and cannot notice that its scene was deleted; _viewObject can, so
    // it decides whether _view may still be handed out.
    return _viewObject ? _view : nullptr;
}

QString StageAI::stageId() const
{
    IStageView* scene = view();
    // With no scene the id is empty, which equals none of the stage ids the handlers compare it
    // with.
    return scene ? scene->stageInitDAO()->stageIdStr : QString();
}

// --- registration -------------------------------------------------------------------

void StageAI::registerDevicePitchController(DevicePitchController* controller)
{
    _tiltListeners.clear();
    _devicePitchController = controller;
    _tiltListeners.listen(*controller, DevicePitchController::DEVICE_PITCH_CHANGED, [this](const Event&) { onDevicePitchChanged(); });
}

void StageAI::registerGUI(GUI* gui)
{
    _guiListeners.clear();
    _gui = gui;
    _guiListeners.listen(*gui, GUIEvent::SELECT, [this](const Event&) { onSelect(); });
    // The direction is that of the scenery: scrolling left brings in the right-hand neighbour,
    // hence true for `towardsRight`.
    _guiListeners.listen(*gui, GUIEvent::SCROLL_LEFT, [this](const Event&) { onScroll(true); });
    _guiListeners.listen(*gui, GUIEvent::SCROLL_RIGHT, [this](const Event&) { onScroll(false); });
    _guiListeners.listen(*gui, GUIEvent::MENU, [this](const Event& e) { onBtnMenuTouched(&e); });
    _guiListeners.listen(*gui, GUIEvent::RENT_PROPERTY, [this](const Event& e) {
        const bool owned = e.data().toMap().value("rent_property").toBool();
        _stageManager->getCurrentStageInitDAO()->housingDAO->rent_property = owned;
        // The scene's own copy too: the stage manager takes that copy back
        // after every scroll, which would undo a switch made before it.
        if (_view)
            _view->getStageInitDAO()->housingDAO->rent_property = owned;
    });
}

void StageAI::registerView(IStageView* view)
{
    // Must run before _view is overwritten, because releaseView() acts only on the scene that is
    // still the current one.
    releaseView(_view);
    _view = view;
    _viewObject = &view->displayObject();
    listenToView(view->displayObject());
}

void StageAI::releaseView(IStageView* view)
{
    // A scene that has already been replaced is ignored, so releasing it late does not cut off its
    // successor.
    if (!view || view != _view)
        return;
    _viewListeners.clear();
    // A walk or photo still under way would otherwise carry on into the next scene: its listener
    // ends with the scene it was started for.
    _moveListener.clear();
    _photoListener.clear();
    _view = nullptr;
    _viewObject = nullptr;
}

void StageAI::listenToView(DisplayObject& scene)
{
    using E = StageViewEvent;
    _viewListeners.listen(scene, E::FADE_IN_MAINCHARACTER, [this](const Event&) {
        _human->playFadeIn(view()->stageInitDAO(), view()->stageConfigJsonObj());
    });
    _viewListeners.listen(scene, E::FADE_OUT_MAINCHARACTER, [this](const Event&) { _human->playFadeOut(); });
    _viewListeners.listen(scene, E::ON_INIT_ANIM_COMPLETE, [this](const Event&) { onViewInitAnimComplete(); });
    _viewListeners.listen(scene, E::ON_SCROLL_START, [](const Event&) { stopSceneAtmosphereSound(); });
    _viewListeners.listen(scene, E::ON_SCROLL_COMPLETE, [this](const Event&) { onScrollComplete(); });
    // The two ends of the fade-out split the work: at its start the transition to the next stage
    // begins, at its end the old view is disposed of and the next load is asked for.
    _viewListeners.listen(scene, E::ON_FADE_OUT_START, [this](const Event&) {
        _stageManager->onFadeOutStarted();
        stopSceneAtmosphereSound();
    });
    _viewListeners.listen(scene, E::ON_FADE_OUT_COMPLETE, [this](const Event&) { _stageManager->onShowNextView(); });
    _viewListeners.listen(scene, E::FORCE_SHOW_GUI, [this](const Event&) { showGui(); });
    _viewListeners.listen(scene, E::FORCE_HIDE_GUI, [this](const Event&) { _gui->hideGuiElements(); });
    _viewListeners.listen(scene, E::PDF_CREATION_CAN_BE_STARTED, [this](const Event&) { _stageManager->pdfCreationCanBeStarted(); });
    _viewListeners.listen(scene, E::ON_START_TIME_TRAVEL, [this](const Event&) { _stageManager->onStartTimeTravel(); });
    _viewListeners.listen(scene, E::ON_BTN_SETTINGS, [this](const Event& e) { onBtnSettingsTouched(&e); });
    _viewListeners.listen(scene, E::ON_BTN_MENU, [this](const Event& e) { onBtnMenuTouched(&e); });
    _viewListeners.listen(scene, E::FORCE_EXIT, [this](const Event&) { _stageManager->onForceExit(); });
}

void StageAI::registerHuman(Human* human)
{
    _humanListeners.clear();
    _human = human;
    using H = HumanEvent;
    _humanListeners.listen(*human, H::ON_INIT_ANIM_COMPLETE, [this](const Event&) { onHumanInitAnimComplete(); });
    _humanListeners.listen(*human, H::ON_SELECTED_ANIM_COMPLETE, [this](const Event&) { onHumanSelectedAnimComplete(); });
    _humanListeners.listen(*human, H::ON_FADE_OUT_START, [this](const Event&) {
        if (IStageView* scene = view())
            scene->onHumanFadeOutStart();
    });
    _humanListeners.listen(*human, H::ON_FADE_OUT_COMPLETE, [this](const Event&) { onHumanFadeOutComplete(); });
    _humanListeners.listen(*human, H::ON_IDLE_ANIM_START, [this](const Event&) { _stageManager->onHumanIdleAnimStart(); });
}

void StageAI::setGuiModal(bool modal)
{
    if (_gui)
        _gui->setModal(modal);
}

void StageAI::onBtnMenuTouched(const Event*)
{
    _stageManager->onBtnMenuTouched();
}

void StageAI::onBtnSettingsTouched(const Event*)
{
    _stageManager->onBtnSettingsTouched();
}

void StageAI::showGui()
{
    // The controls take over the scene's record before they appear, so they do not show the state
    // of the scene before. Needs a live scene.
    _gui->update(view()->stageInitDAO());
    _gui->showGuiElements();
}

// --- stage start ----------------------------------------------------------------------

void StageAI::onViewInitAnimComplete()
{
    const QString id = stageId();
    // On the two opening stages the character does not enter here; a scene brings it in itself
    // with FADE_IN_MAINCHARACTER.
    if (id != StageTransitionDAO::ST01_PREINTRO && id != StageTransitionDAO::ST01_INTRO)
        _human->playInit(view()->stageInitDAO(), view()->stageConfigJsonObj());
    if (view())
        startSceneAtmosphereSound();
}

void StageAI::onHumanInitAnimComplete()
{
    const QString id = stageId();
    // An empty id means the scene went while the character was entering. The intro gets no
    // controls from this road; a scene can ask for them with FORCE_SHOW_GUI.
    if (id.isEmpty() || id == StageTransitionDAO::ST01_INTRO)
        return;
    // In the timelapse the character leaves as soon as it has entered. The controls follow in
    // onHumanFadeOutComplete(), once it is gone.
    if (id == StageTransitionDAO::ST08_TIMELAPSE) {
        _human->playFadeOut();
        return;
    }
    showGui();
    _human->playIdle();
}

void StageAI::onHumanFadeOutComplete()
{
    if (stageId() != StageTransitionDAO::ST08_TIMELAPSE)
        return;
    // The pool's packages may go only now that the character has faded out; earlier it would still
    // be on show.
    if (_stageManager)
        _stageManager->releaseCharacterPool();
    if (auto* timelapse = dynamic_cast<IStageView_08_Timelapse*>(view()))
        timelapse->onHumanInitAnimComplete();
    showGui();
}

void StageAI::startSceneAtmosphereSound()
{
    static const QStringList withSound = {StageTransitionDAO::ST01_PREINTRO, StageTransitionDAO::ST01_INTRO,
                                          StageTransitionDAO::ST03_PET,      StageTransitionDAO::ST05_VEHICLES,
                                          StageTransitionDAO::ST06_HOUSING,  StageTransitionDAO::ST07_VACATION};
    const QString id = stageId();
    // The timelapse is left out quietly, while an id in neither place throws. That includes the
    // empty id, which is why callers check view() first.
    if (id == StageTransitionDAO::ST08_TIMELAPSE)
        return;
    if (!withSound.contains(id))
        throw ApplicationError(QStringLiteral("UNSUPPORTED SATGE ID: ") + id);
    if (SoundPlayer::exists())
        SoundPlayer::getInstance().startSceneAtmosphereSound(*view()->stageInitDAO());
}

// --- select road ------------------------------------------------------------------------

void StageAI::onSelect()
{
    _gui->hideGuiElements();
    // Hiding the controls first keeps a second select from being touched during the delay before
    // the photo.
    wizardClock().delayedCall(PHOTO_DELAY_MS, [this] { takePicture(); }, this);
}

void StageAI::takePicture()
{
    // The scene may have been released during the delay; then there is no photo and no pick.
    if (!view())
        return;
    PolaroidManager& photo = PolaroidManager::getInstance();
    // Heard once: left standing, this stage's listener would also answer
    // every later photo and undo that stage's pick.
    _photoListener.clear();
    _photoListener.listen(photo, PolaroidManager::TAKE_PICTURE_ANIM_COMPLETE, [this](const Event&) {
        _photoListener.clear();
        onPictureTaken();
    });
    photo.takePicture(WizardDataProvider::getInstance().getPriceBySelection(*_stageManager->getCurrentStageInitDAO()));
}

void StageAI::onPictureTaken()
{
    // The pick is made before the gesture starts, because the end of the gesture leads on to the
    // fade-out, which must find the scene selected.
    if (IStageView* scene = view())
        scene->selectScene();
    _human->playSelected();
    _stageManager->onBtnSelectTouched();
}

void StageAI::onHumanSelectedAnimComplete()
{
    _human->playIdle();
    // With several picks allowed the user stays on the stage and gets the controls back.
    // StageManager::setRenderTarget() switches this off, so its runs go on to the fade-out below.
    if (supportMultipleSceneSelections) {
        showGui();
        return;
    }
    const double wait = WizardResolutionProvider::getInstance().waitTimeBeforeStageFadeOut();
    // Seconds become whole milliseconds: 0.25 gives 250. Rounding keeps a product that lands just
    // under a whole number from losing a millisecond.
    wizardClock().delayedCall(qint64(std::lround(wait * 1000)), [this] {
        if (IStageView* scene = view())
            scene->fadeOut(false);
    }, this);
}

// --- scroll road ------------------------------------------------------------------------

// `towardsRight`: the right-hand neighbour comes in (the character walks
// right, the scenery moves left).
void StageAI::onScroll(bool towardsRight)
{
    _gui->hideGuiElements();
    // Drops a walk start still awaited from an earlier scroll, so one walk moves the scenery by
    // one scene.
    _moveListener.clear();
    const QString walkStarted = towardsRight ? HumanEvent::ON_START_PLAY_MOVE_RIGHT : HumanEvent::ON_START_PLAY_MOVE_LEFT;
    // Listens before the walk is asked for below, so a start reported during that very call is
    // heard too.
    _moveListener.listen(*_human, walkStarted, [this, towardsRight](const Event&) {
        _moveListener.clear();
        if (IStageView* scene = view())
            towardsRight ? scene->scrollLeft() : scene->scrollRight();
    });
    if (towardsRight) {
        _human->playMoveRight();
        _stageManager->onBtnRightTouched();
    } else {
        _human->playMoveLeft();
        _stageManager->onBtnLeftTouched();
    }
}

void StageAI::onScrollComplete()
{
    // A scene that is already picked gets the character's gesture, whose end brings the controls
    // or the fade-out; otherwise the controls return at once.
    if (view()->isSelected())
        _human->playSelected();
    else
        showGui();
    // Hands the record of the scene now in the centre to the stage manager, which writes it to the
    // wizard state.
    _stageManager->onSceneChanged();
    if (view())
        startSceneAtmosphereSound();
}

// --- tilt -------------------------------------------------------------------------------

void StageAI::onDevicePitchChanged()
{
    const double percent = _devicePitchController->devicePitchPct();
    // Scene and character are checked separately: tilt notices also arrive between two stages,
    // when either may be missing.
    if (IStageView* scene = view())
        scene->onDevicePitchChanged(percent);
    if (_human)
        _human->onDevicePitchChanged(percent);
}
