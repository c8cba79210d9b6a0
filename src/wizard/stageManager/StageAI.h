#pragma once

#include "platform/EventDispatcher.h"
#include "platform/ListenerScope.h"
#include "wizard/SingletonGuard.h"

#include <QObject>
#include <QPointer>

class DevicePitchController;
class DisplayObject;
class Event;
class GUI;
class Human;
class IStageView;
class StageManager;

// The controller of the running stage: wires the current scene, the main
// character, the controls overlay and the tilt controller together and
// answers each one's notices by calling the others; reports to the stage
// manager. It keeps no stage phase: what follows depends on the notice and
// the scene's stage id. Owns none of them.
//
// Roads: select (controls hide, photo 0.75 s later with the centre scene's
// price, then the pick, the gesture and the fade-out), scroll (the scenery
// moves when the character's walk starts), stage start (entrance, controls,
// atmosphere sound).
class StageAI : public QObject, public EventDispatcher, SingletonGuard<StageAI>
{
    Q_OBJECT

public:
    static constexpr qint64 PHOTO_DELAY_MS = 750;

    static StageAI& getInstance();
    static bool exists();

    void registerStageManager(StageManager* manager) { _stageManager = manager; }
    void registerDevicePitchController(DevicePitchController* controller);
    void registerGUI(GUI* gui);
    void registerView(IStageView* view);
    void registerHuman(Human* human);
    // The stage container lets go of the scene it disposes: nothing reaches
    // it afterwards, not even the tilt notices between two stages.
    void releaseView(IStageView* view);
    void setGuiModal(bool modal);
    void onBtnMenuTouched(const Event* event = nullptr);
    void onBtnSettingsTouched(const Event* event = nullptr);
    static void dispose();

    Human* human() const { return _human; }
    GUI* gui() const { return _gui; }
    IStageView* view() const;
    bool tiltLinked() const { return _devicePitchController != nullptr; }

    bool supportMultipleSceneSelections = true;

    StageAI();
    ~StageAI() override;

private:
    void listenToView(DisplayObject& scene);
    void onSelect();
    void takePicture();
    void onPictureTaken();
    void onScroll(bool towardsRight);
    void onScrollComplete();
    void onViewInitAnimComplete();
    void onHumanInitAnimComplete();
    void onHumanSelectedAnimComplete();
    void onHumanFadeOutComplete();
    void onDevicePitchChanged();
    void showGui();
    void startSceneAtmosphereSound();
    QString stageId() const;

    GUI* _gui = nullptr;
    IStageView* _view = nullptr;
    // Turns null when the scene is deleted, whoever deletes it.
    QPointer<DisplayObject> _viewObject;
    Human* _human = nullptr;
    StageManager* _stageManager = nullptr;
    DevicePitchController* _devicePitchController = nullptr;
    ListenerScope _guiListeners;
    ListenerScope _viewListeners;
    ListenerScope _humanListeners;
    ListenerScope _tiltListeners;
    ListenerScope _photoListener;
    ListenerScope _moveListener;
};
