#pragma once

#include "platform/ListenerScope.h"
#include "wizard/DevicePitchControlledObj.h"
#include "wizard/SpriteMobile.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/layertypes/Layertype_StaticBase.h"
#include "wizard/stageManager/SceneNrDAO.h"
#include "wizard/stageViews/IStageView.h"

#include <QJsonObject>
#include <QPointer>
#include <array>
#include <vector>

class Clock;

// What every scene of the wizard shares: its own copy of the stage record
// (always opening on scene 0), the one scene-number record its layers read,
// the scroll by one scene width, the selection toggle, the close-wizard
// popup with its veil, the four-depth tilt parallax and the leaving pattern.
// The scenes fill _scrollableLayerContainer and supply their entry, scroll
// preparation and leaving animation.
class StageView_Base : public SpriteMobile, public virtual IStageView
{
    Q_OBJECT

public:
    static inline const QString MODAL_LAYER_NAME = QStringLiteral("modalLayerSpr");

    // Throws ApplicationError for a configuration the scene cannot run on.
    StageView_Base(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj, SpriteMobile* guiContainerSpr);
    ~StageView_Base() override;

    // "scenesCount" must be the stage's number of options (at least 1 on the
    // stages without options) and "horizontalScrollTime" a finite number of
    // seconds not below 0; throws ApplicationError naming the key otherwise.
    static void checkStageConfig(const QString& stageId, const QJsonObject& stageConfigJsonObj);

    bool isSelected() const override;
    void onHumanFadeOutStart() override {}
    std::shared_ptr<StageInitDAO> getStageInitDAO() override { return _currentStageInitDAO; }
    bool stageIsInInteractionMode() const override { return _stageIsInInteractionMode; }
    bool fadeOutToPreviousStage() const override { return _fadeOutToPreviousStage; }
    void openClosePopup(std::function<void()> callback) override;
    void onDevicePitchChanged(double percent) override;

    void selectScene() override;
    DisplayObject& displayObject() override { return *this; }
    void dispose() override;
    void removeFromParent(bool dispose = false) override;
    const SceneNrDAO& sceneNrDAO() const override { return _sceneNrDAO; }
    QString gui_lastScrollState() const override { return _gui_lastScrollState; }
    std::shared_ptr<StageInitDAO> stageInitDAO() override { return _currentStageInitDAO; }
    const QJsonObject& stageConfigJsonObj() const override { return _stageConfigJsonObj; }
    void scrollRight() override;
    void scrollLeft() override;

    SpriteMobile& scrollableLayerContainer() const { return *_scrollableLayerContainer; }
    PopupAlert* closePopup() const { return _closePopup; }

protected:
    // A layer container and the delay of its tween, in seconds.
    struct LayerMove
    {
        DisplayObject* container;
        double delay;
    };

    virtual void onInitAnimComplete();
    virtual void updateLayoutBeforeScroll() = 0;
    // One tween of the scroll container; the per-layer scenes replace it.
    virtual void scrollView();
    virtual void onScrollViewComplete();
    void onFadeOutComplete();
    void setViewModal(bool b);

    // The enter group: layers hand their tweens in, then the group starts.
    void registerInitTweens(const LayerTweens& tweens);
    void startInitAnimation();
    // The per-layer scroll: one observed tween per container under the
    // stage's scroll group, ending in onScrollViewComplete.
    void scrollLayers(const std::vector<LayerMove>& moves, const QString& ease);
    // After a per-layer scroll: each container back to where it stood.
    void moveLayersBack(const std::vector<LayerMove>& moves) const;
    // The leaving pattern: every container up by the stage height, all
    // arriving at `total` seconds, then onFadeOutComplete. `started` runs
    // right after "StageViewEvent.onFadeOutStart" has been sent.
    void leave(bool toPreviousStage, double total, const std::vector<LayerMove>& moves,
               const std::function<void()>& started = {}, const QString& ease = QStringLiteral("easeInOut"));
    // Group 1 (nearest) to 4.
    void addPitchControlled(int group, DisplayObject* object);
    // Ends the scroll: clears the state and reports it.
    void finishScroll();
    // Disposes and removes every child of `container`.
    static void disposeChildren(DisplayObject& container);

    const QString& stageId() const;
    qint64 scrollTimeMs() const;
    Clock& clock() const;

    QJsonObject _stageConfigJsonObj;
    std::shared_ptr<StageInitDAO> _currentStageInitDAO;
    quint32 _scenesCount = 0;
    SceneNrDAO _sceneNrDAO;
    QString _gui_lastScrollState;
    SpriteMobile* _scrollableLayerContainer;
    SpriteMobile* _layerDEBUG;
    SpriteMobile* _guiContainerSpr;
    bool _stageIsInInteractionMode = false;
    bool _fadeOutToPreviousStage = false;
    bool _updateDevicePitchChangedObjects = true;

private:
    void startScroll(const QString& scrollstate);
    void recalcVirtualScenenumbers();
    void addModalLayerSpr();
    void removeModalLayerSpr();
    void disposeClosePopup();
    QString groupId(const QString& suffix) const;

    std::array<std::vector<DevicePitchControlledObj>, 4> _devicePitchControlledObjects;
    QPointer<PopupAlert> _closePopup;
    QPointer<SpriteMobile> _modalLayerSpr;
    std::function<void()> _closePopupCallback;
    ListenerScope _popupListeners;
    int _scrollTweenCount = 0;
};
