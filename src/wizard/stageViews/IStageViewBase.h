#pragma once

#include <functional>
#include <memory>

class StageInitDAO;

// What the stage container, the stage manager and the stage controller ask
// of every scene, the pre-intro included.
class IStageViewBase
{
public:
    virtual ~IStageViewBase() = default;

    // Whether the centre scene (selectedSceneStatesArr[sceneNr_center]) is picked.
    virtual bool isSelected() const = 0;
    // The main character has begun a zoom.
    virtual void onHumanFadeOutStart() = 0;
    // The scene's own working record: the same object on every call.
    virtual std::shared_ptr<StageInitDAO> getStageInitDAO() = 0;
    // False until the init animation has ended and again from the start of fadeOut.
    virtual bool stageIsInInteractionMode() const = 0;
    // Sends "StageViewEvent.onFadeOutStart" at once and
    // "StageViewEvent.onFadeOutComplete" when the leaving animation ends.
    virtual void fadeOut(bool toPreviousStage = false) = 0;
    virtual bool fadeOutToPreviousStage() const = 0;
    // The modal close-wizard popup: confirm closes it and calls `callback`,
    // cancel only closes it.
    virtual void openClosePopup(std::function<void()> callback) = 0;
    // Tilt parallax, about -100 .. 100 percent.
    virtual void onDevicePitchChanged(double percent) = 0;
};
