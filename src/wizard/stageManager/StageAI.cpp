#include "wizard/stageManager/StageAI.h"

#include "platform/DisplayObject.h"
#include "wizard/DevicePitchController.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageManager/IStageView.h"
#include "wizard/stageManager/StageManager.h"

namespace {
std::unique_ptr<StageAI> g_instance;
}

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

void StageAI::registerView(IStageView* view)
{
    _viewListeners.clear();
    _view = view;
    DisplayObject& scene = view->displayObject();
    _viewListeners.listen(scene, IStageView::ON_FADE_OUT_START, [this](const Event&) {
        _stageManager->onFadeOutStarted();
        if (SoundPlayer::exists())
            SoundPlayer::getInstance().stopSceneAtmosphereSound();
    });
    _viewListeners.listen(scene, IStageView::ON_FADE_OUT_COMPLETE, [this](const Event&) { _stageManager->onShowNextView(); });
    _viewListeners.listen(scene, IStageView::FORCE_EXIT, [this](const Event&) { _stageManager->onForceExit(); });
    _viewListeners.listen(scene, IStageView::ON_BTN_MENU, [this](const Event&) { _stageManager->onBtnMenuTouched(); });
    _viewListeners.listen(scene, IStageView::ON_BTN_SETTINGS, [this](const Event&) { _stageManager->onBtnSettingsTouched(); });
}

void StageAI::registerDevicePitchController(DevicePitchController* controller)
{
    _tiltListeners.clear();
    _tiltListeners.listen(*controller, DevicePitchController::DEVICE_PITCH_CHANGED, [](const Event&) {});
    _tiltLinked = true;
}

void StageAI::dispose()
{
    g_instance.reset();
}
