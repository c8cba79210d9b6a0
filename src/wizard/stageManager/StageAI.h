#pragma once

#include "platform/ListenerScope.h"
#include "wizard/SingletonGuard.h"

class DevicePitchController;
class GUI;
class Human;
class IStageView;
class StageManager;

// The single stage controller: answers the running scene's, the character's
// and the controls' notices and calls the stage manager. This holds the
// relays of the scene contract (fade-out start and end, leave, close,
// settings) and the tilt link; the pick flow comes with the controls.
class StageAI : SingletonGuard<StageAI>
{
public:
    static StageAI& getInstance();
    static bool exists();

    void registerStageManager(StageManager* manager) { _stageManager = manager; }
    void registerHuman(Human* human) { _human = human; }
    void registerGUI(GUI* gui) { _gui = gui; }
    void registerView(IStageView* view);
    void registerDevicePitchController(DevicePitchController* controller);
    static void dispose();

    Human* human() const { return _human; }
    GUI* gui() const { return _gui; }
    IStageView* view() const { return _view; }
    bool tiltLinked() const { return _tiltLinked; }

    bool supportMultipleSceneSelections = true;

    StageAI() : SingletonGuard("StageAI") {}

private:
    StageManager* _stageManager = nullptr;
    Human* _human = nullptr;
    GUI* _gui = nullptr;
    IStageView* _view = nullptr;
    bool _tiltLinked = false;
    ListenerScope _viewListeners;
    ListenerScope _tiltListeners;
};
