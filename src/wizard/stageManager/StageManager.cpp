/*
 * Takes the wizard through its list of stage records: load a stage's packages and sounds, cover
 * the wait with a clip or colour, build the scene over several frames, and take its record back
 * when it fades out. setRenderTarget() comes first, then addInitialStage(); from there the load
 * notices and the calls from StageAI drive it. A stage starts once both the transition and the
 * loading are done, in whichever order they finish. The first failure stops further starts, and
 * dispose() ends the instance together with the other singletons of the run.
 */
#include "wizard/stageManager/StageManager.h"

#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "platform/Stage.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/DevicePitchController.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/SpriteMobile.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/WizardSettings.h"
#include "wizard/WizardText.h"
#include "wizard/gui/GUI.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageManagerEvent.h"
#include "wizard/stageManager/StageTransitionDAO.h"
#include "wizard/stageManager/StageVideoTransitionEvent.h"
#include "wizard/stageTransitionVideo/StageVideoTransition.h"

#include <cmath>

namespace {
std::unique_ptr<StageManager> g_instance;

// A package of atlases, named by its folder's last segment.
ResourceDAO atlasPackage(const QString& path)
{
    // "human/pool/f40/humanIdleAssets" is named "humanIdleAssets".
    return ResourceDAO(path, path.section('/', -1), ResourceDAO::ASSET_TYPE_ATLAS);
}

void removePackages(const QStringList& paths)
{
    ResourceManager& resources = ResourceManager::getInstance();
    // Builds the same descriptor that collectAndLoad() enqueued, so a package is removed under the
    // path and name it was loaded with.
    for (const QString& path : paths)
        resources.removePackageFromRam(atlasPackage(path));
}
} // namespace

StageManager::StageManager() : SingletonGuard("StageManager") {}

StageManager::~StageManager() = default;

StageManager& StageManager::getInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<StageManager>();
    return *g_instance;
}

bool StageManager::exists()
{
    return g_instance != nullptr;
}

void StageManager::setRenderTarget(SpriteMobile* renderTarget)
{
    _renderTarget = renderTarget;
    const auto& provider = WizardResolutionProvider::getInstance();
    // The render target must already be on a stage, as its size is read here.
    _positionScaleFactor = setUpScaling(qint32(renderTarget->stage()->stageWidth()),
                                        qint32(renderTarget->stage()->stageHeight()));
    // The inverse of the position scale: a position scale of 0.5 gives a content scale of 2.
    _contentScaleFactor = 1 / _positionScaleFactor;
    WizardText::init();
    GUI::supportScreenSwipe = true;
    StageAI::getInstance().registerStageManager(this);
    // One pick per stage: after the character's gesture StageAI fades the stage out instead of
    // showing the controls again.
    StageAI::getInstance().supportMultipleSceneSelections = false;
    Debug::info(this, QStringLiteral("content scale %1, position scale %2, package %3")
                          .arg(_contentScaleFactor).arg(_positionScaleFactor).arg(provider.getAssetPackageSizeToUse()));
}

double StageManager::setUpScaling(qint32 w, qint32 h)
{
    auto& provider = WizardResolutionProvider::getInstance();
    const qint32 dw = provider.designResolutionWidth();
    const qint32 dh = provider.designResolutionHeight();
    // Height alone sets the scale, so a wider screen shows more at the sides rather than larger
    // pictures. The cast avoids integer division: 900 over 1200 is 0.75, not 0.
    const double scale = double(h) / dh;
    Scaler::SETUP_SCALE(scale, provider.jsonCoordsResizeFac(), dw, dh, w, h);
    provider.init(h);
    // Pictures, sprites, clips and records each keep their own copy of these values; they must all
    // get the same ones or parts of a scene would not line up.
    ImageMobile::SETUP_SCALE(scale, dw, dh, w, h);
    SpriteMobile::SETUP_SCALE(scale, dw, dh, w, h);
    AnimClipMobile::SETUP_SCALE(scale, dw, dh, w, h);
    StageInitDAO::SETUP_SCALE(scale, dw, dh, w, h);
    return scale;
}

void StageManager::addInitialStage(StageInitDAOs vecStagesInitDAOs, int startingVecIndex)
{
    _vecStagesInitDAOs = std::move(vecStagesInitDAOs);
    _currentStageIndex = startingVecIndex;
    _currentStageAssetsLoaded = false;
    auto* clip = new StageVideoTransition();
    _renderTarget->addChild(clip);
    _stageVideoTransition = clip;
    // Clip and load listeners are in place before anything is started below, so a notice that
    // comes at once is not lost.
    _clipListener.listen(*clip, StageVideoTransitionEvent::VIDEO_COMPLETE, [this](const Event&) {
        _currentVideoTransitionComplete = true;
        tryStageStart();
    });
    ResourceManager& resources = ResourceManager::getInstance();
    for (const QString& type : {ResourceManagerEvent::STATIC_SOUNDS_LOADED, ResourceManagerEvent::DYNAMIC_SOUNDS_LOADED,
                                ResourceManagerEvent::ASSETS_LOADED, ResourceManagerEvent::GUI_ASSETS_LOADED})
        _loadListeners.listen(resources, type, [this, type](const Event&) { onLoaded(type); });
    _loadListeners.listen(resources, ResourceManagerEvent::LOAD_FAILED,
                          [this](const Event& e) { fail(e.data().toString()); });
    // The index must lie within the list, since at() does not allow for one outside it. The first
    // stage brings its colour in its record; later ones are looked up by stage id in
    // onFadeOutStarted().
    const StageInitDAO& first = *_vecStagesInitDAOs.at(_currentStageIndex);
    startTransition(first.stageIdStr, first.stageTransitionColor);
    collectAndLoad(true);
}

const StageInitDAO* StageManager::familyRecord() const
{
    for (const auto& record : _vecStagesInitDAOs)
        if (record->stageIdStr == StageTransitionDAO::ST01_INTRO)
            return record.get();
    // Without an intro in the list packagesOf() falls back to the family of the record it was
    // given.
    return nullptr;
}

int StageManager::partnerDecade(const FamilyDAO& family, const QString& characterIdStr)
{
    // Starts from the number in the character id, "m40" giving 40, and lets the first adult in the
    // family override it: age 47 gives 40.
    int decade = characterIdStr.mid(1).toInt();
    for (const FamilyMemberDAO& member : family.vecFamilyMembers)
        if (member.isAdult()) {
            decade = int(std::floor(member.age) / 10) * 10;
            break;
        }
    // Keeps the result to 30, 40 or 50: an adult of 24 gives 20 and becomes 30, one of 68 gives 60
    // and becomes 50.
    return std::clamp(decade, 30, 50);
}

QStringList StageManager::poolPackagesOf(const QString& characterIdStr)
{
    return {"human/pool/" + characterIdStr + "/humanIdleAssets", "human/pool/" + characterIdStr + "/humanPoolAssets"};
}

QStringList StageManager::packagesOf(const StageInitDAO& record, const StageInitDAO* familyRecord)
{
    const QString& id = record.stageIdStr;
    const QString sex = record.characterIdStr.left(1);
    const QString base = "stageAssetsPkg/" + id;
    if (id == StageTransitionDAO::ST01_INTRO) {
        const FamilyDAO& family = familyRecord ? *familyRecord->familyDAO : *record.familyDAO;
        const QString d = QString::number(partnerDecade(family, record.characterIdStr));
        // Both partner packages of the decade are listed, whatever the character's sex. For
        // character "f40" with a partner decade of 50 the list ends in partnerPackage/f50 and
        // partnerPackage/m50, and its first entry ends in "/f".
        return {base + "/" + sex, base + "/stageAssets", base + "/partnerPackage/f" + d, base + "/partnerPackage/m" + d};
    }
    if (id == StageTransitionDAO::ST08_TIMELAPSE)
        return {base + "/" + sex, base + "/stageAssets"};
    return {"human/stage/" + id + "/" + record.characterIdStr, base};
}

void StageManager::collectAndLoad(bool withWizardWide)
{
    ResourceManager& resources = ResourceManager::getInstance();
    const StageInitDAO& record = *_vecStagesInitDAOs.at(_currentStageIndex);
    // Remembered for freeStageAssets(). The character's pool is added to the queue alone, so it is
    // not removed together with the stage.
    _stagePackages = packagesOf(record, familyRecord());
    QStringList queue = _stagePackages;
    if (withWizardWide) {
        queue = poolPackagesOf(record.characterIdStr) + queue;
        resources.enqueueStaticSound(QStringLiteral("gui"));
        resources.enqueueStaticSound(QStringLiteral("00_wizard"));
        _staticSoundsLoaded = false;
    }
    resources.enqueueDynamicSound(record.stageIdStr);
    // Cleared before the loads are asked for: clearing afterwards would wipe out a notice that
    // came during the calls, and the stage would wait forever.
    _dynamicSoundsLoaded = _assetsForStageLoaded = _guiAssetsLoaded = false;
    for (const QString& path : queue)
        resources.enqueue(atlasPackage(path));
    // Static sounds are loaded with the first stage. Once they have arrived their flag stays set,
    // so later stages do not wait for them.
    if (!_staticSoundsLoaded)
        resources.loadStaticSounds(&record);
    resources.loadDynamicSounds(&record);
    resources.loadAssets(&record);
    resources.loadGuiAssets();
}

void StageManager::onLoaded(const QString& type)
{
    if (type == ResourceManagerEvent::STATIC_SOUNDS_LOADED) {
        _staticSoundsLoaded = true;
        // The ambience spans the stages, so it is started a single time even if the notice comes
        // again.
        if (!_ambienceStarted) {
            _ambienceStarted = true;
            SoundPlayer::getInstance().startAmbienceSound();
        }
    } else if (type == ResourceManagerEvent::DYNAMIC_SOUNDS_LOADED) {
        _dynamicSoundsLoaded = true;
    } else if (type == ResourceManagerEvent::ASSETS_LOADED) {
        _assetsForStageLoaded = true;
    } else {
        _guiAssetsLoaded = true;
    }
    // The four notices may come in any order; the last one completes the set and opens the loading
    // half of the start.
    if (_staticSoundsLoaded && _dynamicSoundsLoaded && _assetsForStageLoaded && _guiAssetsLoaded) {
        _currentStageAssetsLoaded = true;
        tryStageStart();
    }
}

// Where no clip plays, the wizard fades into the colour the clip would play
// over while the next stage loads and builds.
void StageManager::startTransition(const QString& id, quint32 color)
{
    if (WizardSettings::PLAY_VIDEOS && DeviceUtil::isIOs() && _stageVideoTransition) {
        _currentVideoTransitionComplete = false;
        // The delay is kept in milliseconds and passed on in seconds: 500 becomes 0.5.
        _stageVideoTransition->play(id, color, WizardSettings::VIDEO_START_DELAY / 1000.0);
        return;
    }
    if (_stageVideoTransition)
        _stageVideoTransition->showColor(color);
    // With no clip to wait for, this half counts as done at once. No start is tried here, because
    // the callers' loading has yet to be asked for and its notices will bring the start.
    _currentVideoTransitionComplete = true;
}

void StageManager::tryStageStart()
{
    if (!_currentVideoTransitionComplete || !_currentStageAssetsLoaded || _failed)
        return;
    // Both halves are used up, so a late notice cannot start the same stage twice and the next
    // stage has to earn them anew.
    _currentVideoTransitionComplete = false;
    _currentStageAssetsLoaded = false;
    startStage();
}

// The build runs in slices on the frames that follow, each frame drawn in
// between: the scene is made off the display list first, then shown and
// started. The last picture (or the transition colour) stays meanwhile.
void StageManager::startStage()
{
    nextBuildSlice([this] {
        if (_stageVideoTransition)
            _stageVideoTransition->reset();
        const auto record = _vecStagesInitDAOs.at(_currentStageIndex);
        ResourceManager::getInstance().updateResourceManagerInitDAO({record->stageIdStr});
        // One stage object serves the whole run: the first record creates it, and later records
        // are prepared in it and shown with update().
        const bool firstStage = !_currentStage;
        if (firstStage) {
            auto* stage = new wizard::Stage(record);
            _renderTarget->addChild(stage);
            _currentStage = stage;
        }
        _currentStage->prepare(record);
        // The record is captured, so the second slice shows the very one that was prepared.
        nextBuildSlice([this, record, firstStage] { showStage(record, firstStage); });
    });
}

void StageManager::nextBuildSlice(std::function<void()> slice)
{
    // A frame listener added while the frame's listeners run is first heard
    // at the end of the next frame.
    _buildSlice = Clock::instance().addFrameListener([this, slice = std::move(slice)] {
        // Taken off before the slice runs, which makes it run once. The order matters: a slice may
        // schedule the next one, and clearing _buildSlice afterwards would cancel that successor.
        Clock::instance().removeFrameListener(std::exchange(_buildSlice, 0));
        if (_failed)
            return;
        try {
            slice();
        } catch (const ApplicationError& e) {
            // A build error ends in the same failure notice as a failed load instead of escaping
            // into the frame loop.
            fail(e.message());
        }
    }, this);
}

void StageManager::showStage(const std::shared_ptr<StageInitDAO>& record, bool firstStage)
{
    if (_stageVideoTransition)
        _stageVideoTransition->hideColor();
    // The new stage object takes its record from its constructor and needs init(); an existing one
    // is handed the record to change over to.
    if (firstStage)
        _currentStage->init();
    else
        _currentStage->update(record);
}

void StageManager::fail(const QString& reason)
{
    // Only the first reason is reported; what fails after it is usually a consequence. The flag
    // also keeps tryStageStart() and waiting build slices from going on.
    if (_failed)
        return;
    _failed = true;
    Debug::error(this, QStringLiteral("stage cannot run: ") + reason);
    dispatchEvent(StageManagerEvent(StageManagerEvent::LOAD_FAILED, false, false, reason));
}

void StageManager::onFadeOutStarted()
{
    const int size = int(_vecStagesInitDAOs.size());
    // Only looks ahead; the index itself moves in onShowNextView() once the fade-out is over. With
    // 7 stages, index 6 forward gives 7, the size, and index 0 backward gives -1: both leave the
    // wizard.
    const int next = _currentStageIndex + (_currentStage && _currentStage->fadeOutToPreviousStage() ? -1 : 1);
    // The ambience ends when the wizard is left past its last stage, not when it is left
    // backwards.
    if (next == size && SoundPlayer::exists())
        SoundPlayer::getInstance().stopAmbienceSound();
    if (next == size || next == -1) {
        startTransition(StageTransitionDAO::EXIT_WIZARD, StageTransitionDAO::STAGE_TRANSITION_COLOR_EXIT_WIZARD);
        return;
    }
    const QString& id = _vecStagesInitDAOs.at(next)->stageIdStr;
    startTransition(id, StageTransitionDAO::getTransitionColorByStageId(id));
}

void StageManager::onShowNextView()
{
    if (!_currentStage)
        return;
    _lastStageIndex = _currentStageIndex;
    // Direction and record are read while the view still stands, since it is disposed of below.
    const bool back = _currentStage->fadeOutToPreviousStage();
    const auto record = _currentStage->getStageInitDAO();
    _vecStagesInitDAOs[_currentStageIndex] = record;
    // The pre-intro takes nothing from the wizard state, so leaving it writes nothing back.
    if (record->stageIdStr != StageTransitionDAO::ST01_PREINTRO) {
        WizardDataProvider::getInstance().updateWizardDAO(_vecStagesInitDAOs);
        WizardDataProvider::getInstance().notifyAboutUpdate();
    }
    _currentStage->disposeCurrentView();
    // After the view is gone, so no scene is left drawing from the packages being removed.
    freeStageAssets();
    _currentStageIndex += back ? -1 : 1;
    // Past either end there is nothing to load: the notice goes out, and the index stays outside
    // the list, where getCurrentStageInitDAO() gives null.
    if (_currentStageIndex == int(_vecStagesInitDAOs.size()) || _currentStageIndex == -1) {
        dispatchEvent(StageManagerEvent(StageManagerEvent::EXIT_ON_WIZARD_FINISHED));
        return;
    }
    collectAndLoad(false);
}

// Exactly the packages this stage brought; the character's pool, the GUI
// and the wizard-wide sounds stay for the run.
void StageManager::freeStageAssets()
{
    // The list is emptied as it is read, so a second call removes nothing twice.
    removePackages(std::exchange(_stagePackages, {}));
    ResourceManager::getInstance().purgeDynamicSounds();
    _assetsForStageLoaded = false;
    _dynamicSoundsLoaded = false;
}

void StageManager::releaseCharacterPool()
{
    const auto record = getCurrentStageInitDAO();
    if (record)
        removePackages(poolPackagesOf(record->characterIdStr));
}

void StageManager::onSceneChanged()
{
    if (!_currentStage)
        return;
    // The scene works on its own record, so its changes reach the list here and only then the
    // wizard state, which is updated from the whole list.
    _vecStagesInitDAOs[_currentStageIndex] = _currentStage->getStageInitDAO();
    WizardDataProvider::getInstance().updateWizardDAO(_vecStagesInitDAOs);
    WizardDataProvider::getInstance().notifyAboutUpdate();
}

std::shared_ptr<StageInitDAO> StageManager::getCurrentStageInitDAO() const
{
    // value() gives a null pointer for an index outside the list, as after the last stage or
    // before the list is set. Callers that can run then must check it.
    return _vecStagesInitDAOs.value(_currentStageIndex);
}

Human* StageManager::human() const
{
    return _currentStage ? _currentStage->human() : nullptr;
}

bool StageManager::isStageVisitedByBackBtn() const
{
    // -1 means no stage has been left yet. Leaving index 3 for 2 gives true, leaving 3 for 4 gives
    // false.
    return _lastStageIndex != -1 && _lastStageIndex > _currentStageIndex;
}

void StageManager::resetData()
{
    // The state is reset first; the other way round the records would be linked to what it held
    // before the reset.
    WizardDataProvider::getInstance().reset();
    resetRecords(_vecStagesInitDAOs, *WizardDataProvider::getInstance().getWizardDAO());
}

void StageManager::resetRecords(const StageInitDAOs& records, const WizardDAO& state)
{
    // Lists and sub-records are assigned as shared pointers, so record and state hold the same
    // objects and a write through one shows in the other. Scene numbers are plain copies.
    for (const auto& r : records) {
        const QString& id = r->stageIdStr;
        if (id == StageTransitionDAO::ST01_PREINTRO) {
            continue;
        } else if (id == StageTransitionDAO::ST01_INTRO) {
            r->timelapseDAO = state.st_08_timelapseDAO;
        } else if (id == StageTransitionDAO::ST03_PET) {
            r->sceneNr = state.st_03_pet_sceneNr;
            r->selectedSceneStatesArr = state.st_03_pet_selectedSceneStatesArr;
        } else if (id == StageTransitionDAO::ST05_VEHICLES) {
            r->sceneNr = state.st_05_vehicles_sceneNr;
            r->selectedSceneStatesArr = state.st_05_vehicles_selectedSceneStatesArr;
        } else if (id == StageTransitionDAO::ST06_HOUSING) {
            r->sceneNr = state.st_06_housing_sceneNr;
            r->selectedSceneStatesArr = state.st_06_housing_selectedSceneStatesArr;
            r->housingDAO = state.st_06_housingDAO;
        } else if (id == StageTransitionDAO::ST07_VACATION) {
            r->sceneNr = state.st_07_vacation_sceneNr;
            r->selectedSceneStatesArr = state.st_07_vacation_selectedSceneStatesArr;
        } else if (id == StageTransitionDAO::ST08_TIMELAPSE) {
            // The timelapse has no scenes to pick from, so it gets an empty list of its own rather
            // than one from the state.
            r->selectedSceneStatesArr = std::make_shared<SceneStates>();
            r->timelapseDAO = state.st_08_timelapseDAO;
        } else {
            // A new stage needs a branch above. Records ahead of the unknown one have already been
            // reset when this throws.
            throw ApplicationError(QStringLiteral("unhandled stage id:") + id);
        }
    }
}

void StageManager::pdfCreationHasFinished(bool success)
{
    if (_currentStage)
        _currentStage->pdfCreationHasFinished(success);
}

void StageManager::stageModalBlurOutComplete()
{
    if (_currentStage)
        _currentStage->stageModalBlurOutComplete();
}

void StageManager::onStageActivated()
{
    if (_stageVideoTransition)
        _stageVideoTransition->resume();
}

void StageManager::onStageDeactivated()
{
    if (_stageVideoTransition)
        _stageVideoTransition->pause();
}

void StageManager::onHumanIdleAnimStart()
{
    // The character also idles while the stage does not take input; that does not count as the
    // wizard being idle.
    if (_currentStage && _currentStage->stageIsInInteractionMode())
        dispatchEvent(StageManagerEvent(StageManagerEvent::WIZARD_IS_IDLE));
}

void StageManager::onBtnSelectTouched() { dispatchEvent(StageManagerEvent(StageManagerEvent::WIZARD_IS_NOT_IDLE)); }
void StageManager::onBtnRightTouched() { dispatchEvent(StageManagerEvent(StageManagerEvent::WIZARD_IS_NOT_IDLE)); }
void StageManager::onBtnLeftTouched() { dispatchEvent(StageManagerEvent(StageManagerEvent::WIZARD_IS_NOT_IDLE)); }

void StageManager::onBtnMenuTouched()
{
    // Leaving is left to the popup: EXIT goes out when it calls back, not on the touch itself.
    if (_currentStage)
        _currentStage->openClosePopup([this] { dispatchEvent(StageManagerEvent(StageManagerEvent::EXIT)); });
}

void StageManager::onForceExit() { dispatchEvent(StageManagerEvent(StageManagerEvent::EXIT)); }
void StageManager::onBtnSettingsTouched() { dispatchEvent(StageManagerEvent(StageManagerEvent::ON_BTN_SETTINGS)); }
void StageManager::pdfCreationCanBeStarted() { dispatchEvent(StageManagerEvent(StageManagerEvent::PDF_CREATION_CAN_BE_STARTED)); }
void StageManager::onStartTimeTravel() { dispatchEvent(StageManagerEvent(StageManagerEvent::ON_START_TIME_TRAVEL)); }

void StageManager::registerObserveableTween(const ObservedTweenDAO& entry)
{
    // The list is shared by the whole class. An entry stays until its tween completes, its stage's
    // observations are removed or the manager is disposed of.
    s_observedTweensVec.push_back(entry);
}

void StageManager::setObserveableTweenGroupCallback(const QString& tweenGroupId, std::function<void()> callbackFn)
{
    s_observedTweenGroupCallbackFnVec.emplace_back(tweenGroupId, std::move(callbackFn));
}

void StageManager::startTweens(const QString& tweenGroupId)
{
    // Walks a copy, because a starter that completes at once erases its entry from the shared list
    // during the loop. The completion callback holds its own copy of the entry, as this one ends
    // with the function.
    const std::vector<ObservedTweenDAO> listed = s_observedTweensVec;
    for (const ObservedTweenDAO& entry : listed)
        if (entry.tweenGroupId() == tweenGroupId)
            entry.starter()([entry] { onObservedTweenComplete(entry); });
}

void StageManager::onObservedTweenComplete(const ObservedTweenDAO& entry)
{
    auto it = std::find_if(s_observedTweensVec.begin(), s_observedTweensVec.end(),
                           [&](const ObservedTweenDAO& e) { return e.compare(entry); });
    // An entry removed in the meantime, for instance with its stage, is no longer counted, and its
    // late completion sets off no callback.
    if (it == s_observedTweensVec.end())
        return;
    s_observedTweensVec.erase(it);
    const QString& group = entry.tweenGroupId();
    // The group is done with its last tween: of three, the first two completions return here and
    // the third goes on.
    if (std::any_of(s_observedTweensVec.begin(), s_observedTweensVec.end(),
                    [&](const ObservedTweenDAO& e) { return e.tweenGroupId() == group; }))
        return;
    // Callbacks run in the order set; one may set new ones while it runs.
    std::vector<std::function<void()>> due;
    std::erase_if(s_observedTweenGroupCallbackFnVec, [&](const ObservedTweenGroupCallbackDAO& c) {
        if (c.tweenGroupId() != group)
            return false;
        // Due callbacks leave the list before any of them runs, so each is called once and may add
        // to the list without disturbing this pass.
        due.push_back(c.callbackFn());
        return true;
    });
    for (const auto& callback : due)
        callback();
}

void StageManager::removeAllTweenObservationsByStageId(const QString& stageIdStr)
{
    std::erase_if(s_observedTweensVec, [&](const ObservedTweenDAO& e) { return e.stageIdStr() == stageIdStr; });
}

void StageManager::dispose()
{
    // A waiting slice refers to this object and must not run once it is gone. The handle is 0 when
    // none waits.
    Clock::instance().removeFrameListener(std::exchange(_buildSlice, 0));
    if (GpuRenderer* renderer = GpuRenderer::current())
        renderer->sceneClock().purge();
    s_observedTweensVec.clear();
    s_observedTweenGroupCallbackFnVec.clear();
    // Silenced before the teardown, so a load or clip that finishes late cannot start a stage on
    // objects that are being deleted.
    _loadListeners.clear();
    _clipListener.clear();
    if (_currentStage) {
        wizard::Stage* stage = _currentStage;
        // Taken off the display list before it is deleted, so the parent keeps no child that no
        // longer exists.
        if (DisplayObject* parent = stage->parentObject())
            parent->removeChild(stage);
        stage->dispose();
        delete stage;
        _currentStage = nullptr;
    }
    if (_stageVideoTransition) {
        if (DisplayObject* parent = _stageVideoTransition->parentObject())
            parent->removeChild(_stageVideoTransition);
        delete _stageVideoTransition;
        _stageVideoTransition = nullptr;
    }
    // The stage frees these when it goes; a run that failed before its first
    // stage was built has none, and they must not outlive the wizard (left to
    // static destruction they would go after the application and its event
    // dispatcher and media back end).
    StageAI::dispose();
    SoundPlayer::dispose();
    ResourceManager::dispose();
    // From here on getCurrentStageInitDAO() gives null.
    _vecStagesInitDAOs.clear();
    _lastStageIndex = -1;
    WizardText::dispose();
    DevicePitchController::getInstance().dispose();
    Debug::log(QStringLiteral("StageManager DISPOSED"));
    // Last: this ends the instance.
    g_instance.reset();
}
