#pragma once

#include <QString>
#include <functional>
#include <memory>

class DisplayObject;
class StageInitDAO;

// The contract every scene fulfils towards the stage container and the
// stage controller. Scenes send "StageViewEvent.onFadeOutStart" and
// "StageViewEvent.onFadeOutComplete" (and "forceExit", "onBtnMenu",
// "onBtnSettings") on themselves.
class IStageView
{
public:
    static inline const QString ON_FADE_OUT_START = QStringLiteral("StageViewEvent.onFadeOutStart");
    static inline const QString ON_FADE_OUT_COMPLETE = QStringLiteral("StageViewEvent.onFadeOutComplete");
    static inline const QString FORCE_EXIT = QStringLiteral("forceExit");
    static inline const QString ON_BTN_MENU = QStringLiteral("onBtnMenu");
    static inline const QString ON_BTN_SETTINGS = QStringLiteral("onBtnSettings");

    virtual ~IStageView() = default;

    virtual DisplayObject& displayObject() = 0;
    virtual void init() = 0;
    virtual std::shared_ptr<StageInitDAO> getStageInitDAO() = 0;
    virtual bool fadeOutToPreviousStage() const = 0;
    virtual bool stageIsInInteractionMode() const = 0;
    virtual void openClosePopup(std::function<void()> callback) = 0;
    virtual void removeFromParent(bool dispose) = 0;
    // Only the family and timelapse scenes do something here.
    virtual void pdfCreationHasFinished() {}
    virtual void stageModalBlurOutComplete() {}
};
