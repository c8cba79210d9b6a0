#pragma once

#include "platform/EventDispatcher.h"
#include "platform/ListenerScope.h"
#include "wizard/SingletonGuard.h"
#include "wizard/SpriteMobile.h"
#include "wizard/stageManager/ObservedTweenDAO.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class Human;
class SpriteMobile;
class StageVideoTransition;
class WizardDAO;
namespace wizard {
class Stage;
}

// Runs the wizard's stages one after another: for each it loads the
// stage's atlases and sounds while the transition clip into it plays, builds
// it in the one stage container when both are done, takes the scene's record
// back at its end, frees the stage's own packages and moves on; relays the
// running stage's requests as StageManagerEvents to the GPU root. Keeps the
// class-wide registry of observed tweens. One instance per run.
class StageManager : public QObject, public EventDispatcher, SingletonGuard<StageManager>
{
    Q_OBJECT

public:
    static StageManager& getInstance();
    static bool exists();

    void setRenderTarget(SpriteMobile* renderTarget);
    // The metrics every wizard class scales by, for a stage of that size and
    // the asset package in use; answers the position scale factor.
    static double setUpScaling(qint32 stageWidth, qint32 stageHeight);
    double contentScaleFactor() const { return _contentScaleFactor; }
    double positionScaleFactor() const { return _positionScaleFactor; }

    void addInitialStage(StageInitDAOs vecStagesInitDAOs, int startingVecIndex);
    void pdfCreationHasFinished(bool success);
    void stageModalBlurOutComplete();
    void onStageActivated();
    void onStageDeactivated();
    void dispose();

    void onFadeOutStarted();
    void onShowNextView();
    void onSceneChanged();
    std::shared_ptr<StageInitDAO> getCurrentStageInitDAO() const;
    Human* human() const;
    bool isStageVisitedByBackBtn() const;
    void resetData();
    // Points every record of `records` at the picks of `state` (the pre-intro
    // keeps its own); the rule resetData applies to the run's list.
    static void resetRecords(const StageInitDAOs& records, const WizardDAO& state);

    void onHumanIdleAnimStart();
    void onBtnSelectTouched();
    void onBtnRightTouched();
    void onBtnLeftTouched();
    void onBtnMenuTouched();
    void onForceExit();
    void onBtnSettingsTouched();
    void pdfCreationCanBeStarted();
    void onStartTimeTravel();
    // The character's figure has left for good (the last stage's own figure
    // took over): its pool is not shown again in this visit.
    void releaseCharacterPool();

    static void registerObserveableTween(const ObservedTweenDAO& entry);
    static void setObserveableTweenGroupCallback(const QString& tweenGroupId, std::function<void()> callbackFn);
    static void startTweens(const QString& tweenGroupId);
    static void removeAllTweenObservationsByStageId(const QString& stageIdStr);

    // The packages the stage of `record` loads (the first stage of a run
    // also the character's pool); paths below the device folder.
    static QStringList packagesOf(const StageInitDAO& record, const StageInitDAO* familyRecord);
    static QStringList poolPackagesOf(const QString& characterIdStr);
    // The age decade of the partner packages (30, 40 or 50).
    static int partnerDecade(const FamilyDAO& family, const QString& characterIdStr);

    int currentStageIndex() const { return _currentStageIndex; }
    const StageInitDAOs& stageRecords() const { return _vecStagesInitDAOs; }
    wizard::Stage* currentStage() const { return _currentStage; }
    // The packages held for the running stage (freed at the next swap).
    const QStringList& stagePackages() const { return _stagePackages; }

    StageManager();
    ~StageManager() override;

private:
    void collectAndLoad(bool withWizardWide);
    void startTransition(const QString& id, quint32 color);
    void onLoaded(const QString& type);
    void tryStageStart();
    void startStage();
    // Runs `slice` of a stage's build at the end of the next frame; a
    // refusal it throws ends the run as a failed load does.
    void nextBuildSlice(std::function<void()> slice);
    void showStage(const std::shared_ptr<StageInitDAO>& record, bool firstStage);
    void freeStageAssets();
    void fail(const QString& reason);
    static void onObservedTweenComplete(const ObservedTweenDAO& entry);
    const StageInitDAO* familyRecord() const;

    QPointer<SpriteMobile> _renderTarget;
    double _contentScaleFactor = 1;
    double _positionScaleFactor = 1;
    wizard::Stage* _currentStage = nullptr; // owned: deleted by dispose()
    StageInitDAOs _vecStagesInitDAOs;
    int _currentStageIndex = 0;
    StageVideoTransition* _stageVideoTransition = nullptr; // a child of the render target
    bool _currentVideoTransitionComplete = false;
    bool _currentStageAssetsLoaded = false;
    bool _staticSoundsLoaded = false;
    bool _dynamicSoundsLoaded = false;
    bool _assetsForStageLoaded = false;
    bool _guiAssetsLoaded = false;
    bool _ambienceStarted = false;
    bool _failed = false;
    int _lastStageIndex = -1;
    quint64 _buildSlice = 0; // the next slice of a stage's build, waiting on the app's clock
    QStringList _stagePackages;
    ListenerScope _loadListeners;
    ListenerScope _clipListener;
    ListenerScope _stageListeners;

    static inline std::vector<ObservedTweenDAO> s_observedTweensVec;
    static inline std::vector<ObservedTweenGroupCallbackDAO> s_observedTweenGroupCallbackFnVec;
};
