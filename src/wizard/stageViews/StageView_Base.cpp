/*
 * Drives a wizard scene from entry through scrolling to leaving, and holds the state its
 * subclasses share. The constructor checks the configuration and prepares its copy of the stage
 * record. The entry tweens then run as one observed group, whose end switches interaction on. A
 * scroll stores its direction, lets the subclass move the layers, makes the neighbouring scene the
 * centre, and ends in finishScroll. The direction must stay set until then, because the steps in
 * between read it to choose a sign or a neighbour. Tweens and delayed calls run on the wizard
 * clock, while the popup and its veil live in the GUI container passed in.
 */
#include "wizard/stageViews/StageView_Base.h"

#include "platform/Tween.h"
#include "shell/ApplicationError.h"
#include "wizard/Scaler.h"
#include "wizard/gui/GUI.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardText.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupAlertEvent.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageViewEvent.h"

#include <QHash>
#include <cmath>

namespace {

// Design units per 100 % tilt of the four depth groups, nearest first.
constexpr std::array<double, 4> PITCH_UNITS = {50, 36, 25, 12};

// The scene counts the wizard state's selection lists are made for.
const QHash<QString, int>& optionCounts()
{
    // A stage that is not listed gets 0 from the lookup in checkStageConfig, which means no fixed
    // count: 1 to 16 scenes are then accepted.
    static const QHash<QString, int> counts = {{"03_pet", 4}, {"05_vehicles", 7}, {"06_housing", 3}, {"07_vacation", 3}};
    return counts;
}

// Does not return, so the checks that call it need no else branch and the constructor stops before
// it uses a bad value.
[[noreturn]] void refuse(const QString& stageId, const QString& key)
{
    throw ApplicationError(QStringLiteral("refused stage configuration of ") + stageId + QStringLiteral(": ") + key);
}

// The fallback covers both a missing table and a table without the key, so the popup gets a text
// or a string id either way.
QString closeText(const QString& key, const QString& fallback)
{
    const auto& table = WizardText::closeWizardPopup();
    return table ? table->value(key, fallback) : fallback;
}

} // namespace

void StageView_Base::checkStageConfig(const QString& stageId, const QJsonObject& config)
{
    // The default of -1 sends a missing or non-numeric count into the refusal below. For "03_pet"
    // 4 passes and 5 is refused; 2.5 is refused on any stage as not whole; a stage without a fixed
    // count passes with 16 and fails with 17.
    const QJsonValue count = config.value("scenesCount");
    const double n = count.toDouble(-1);
    const bool whole = count.isDouble() && std::isfinite(n) && n == std::floor(n);
    const int wanted = optionCounts().value(stageId, 0);
    if (!whole || n < 1 || (wanted > 0 && n != wanted) || (wanted == 0 && n > 16))
        refuse(stageId, "scenesCount");
    // The key may be absent, and scrollTimeMs then yields 0. A value that is present must be a
    // finite number of at least 0, so a quoted "0.5" is refused.
    const QJsonValue time = config.value("horizontalScrollTime");
    if (!time.isUndefined() && (!time.isDouble() || !std::isfinite(time.toDouble()) || time.toDouble() < 0))
        refuse(stageId, "horizontalScrollTime");
}

StageView_Base::StageView_Base(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                               SpriteMobile* guiContainerSpr)
    : _stageConfigJsonObj(stageConfigJsonObj), _currentStageInitDAO(StageInitDAO::copyOf(stageInitDAO)),
      _scrollableLayerContainer(new SpriteMobile(this)), _layerDEBUG(new SpriteMobile()),
      _guiContainerSpr(guiContainerSpr)
{
    // Runs before the count is read, so toInt below meets a whole number of at least 1.
    checkStageConfig(stageInitDAO.stageIdStr, stageConfigJsonObj);
    _scenesCount = quint32(stageConfigJsonObj.value("scenesCount").toInt());
    // Every visit starts on the first scene, whatever the record remembered.
    _currentStageInitDAO->sceneNr = 0;
    auto& states = _currentStageInitDAO->selectedSceneStatesArr;
    if (!states)
        states = std::make_shared<SceneStates>();
    // A short list is padded with 0, meaning not selected, and keeps what it had: {1, 0} on a
    // stage of four scenes becomes {1, 0, 0, 0}. selectScene indexes the list without a check and
    // depends on this.
    if (quint32(states->size()) < _scenesCount)
        states->resize(int(_scenesCount), 0);
    recalcVirtualScenenumbers();
}

StageView_Base::~StageView_Base() = default;

const QString& StageView_Base::stageId() const
{
    return _currentStageInitDAO->stageIdStr;
}

qint64 StageView_Base::scrollTimeMs() const
{
    // Seconds to whole milliseconds, so 0.35 becomes 350.
    return qRound64(_stageConfigJsonObj.value("horizontalScrollTime").toDouble(0) * 1000);
}

Clock& StageView_Base::clock() const
{
    return wizardClock();
}

QString StageView_Base::groupId(const QString& suffix) const
{
    return stageId() + suffix;
}

void StageView_Base::recalcVirtualScenenumbers()
{
    // Has to follow each change of sceneNr; otherwise isSelected, selectScene and the layers go on
    // reading the old centre.
    _sceneNrDAO.init(_currentStageInitDAO->sceneNr, _scenesCount);
}

bool StageView_Base::isSelected() const
{
    // A missing list or a centre beyond its end counts as not selected. So does any stored value
    // other than 1.
    const auto& states = _currentStageInitDAO->selectedSceneStatesArr;
    const quint32 centre = _sceneNrDAO.sceneNr_center();
    return states && centre < quint32(states->size()) && states->at(int(centre)) == 1;
}

void StageView_Base::selectScene()
{
    auto& states = *_currentStageInitDAO->selectedSceneStatesArr;
    const int centre = int(_sceneNrDAO.sceneNr_center());
    // Toggles the centre scene: 0 becomes 1, and any other value goes back to 0.
    states[centre] = states[centre] == 0 ? 1 : 0;
}

// --- entry -------------------------------------------------------------------

void StageView_Base::registerInitTweens(const LayerTweens& tweens)
{
    // Only registers the tweens, so several layers can hand theirs in one after another before
    // startInitAnimation runs the group. The counter is shared with scrollLayers and keeps
    // growing, which keeps the tween names distinct within a scene.
    const QString group = groupId("-stageInitAnimationGroup");
    for (const auto& start : tweens)
        StageManager::registerObserveableTween(
            ObservedTweenDAO(group, QStringLiteral("init%1").arg(++_scrollTweenCount), start, stageId()));
}

void StageView_Base::startInitAnimation()
{
    const QString group = groupId("-stageInitAnimationGroup");
    // The manager holds the callback and may call it after the scene is gone, so the callback
    // checks a guarded pointer instead of capturing a bare this.
    QPointer<StageView_Base> self(this);
    StageManager::setObserveableTweenGroupCallback(group, [self] {
        if (self)
            self->onInitAnimComplete();
    });
    StageManager::startTweens(group);
}

void StageView_Base::onInitAnimComplete()
{
    _stageIsInInteractionMode = true;
}

// --- scroll ------------------------------------------------------------------

void StageView_Base::scrollLeft()
{
    startScroll(GUI::SCROLLSTATE_LEFT);
}

void StageView_Base::scrollRight()
{
    startScroll(GUI::SCROLLSTATE_RIGHT);
}

void StageView_Base::startScroll(const QString& scrollstate)
{
    // The event goes out before the new direction is stored, so a listener that asks for the
    // scroll state here still gets the old one, which finishScroll leaves empty.
    dispatchEvent(StageViewEvent(StageViewEvent::ON_SCROLL_START));
    _gui_lastScrollState = scrollstate;
    // Tilt updates write absolute x positions and would fight the scroll tweens.
    // onScrollViewComplete turns them on again.
    _updateDevicePitchChangedObjects = false;
    // No tween is started here. A scene that scrolls has to set the movement going itself, through
    // scrollView or scrollLayers.
    updateLayoutBeforeScroll();
}

void StageView_Base::scrollView()
{
    const qint32 w = StageInitDAO::scaledDesignResolutionWidth();
    // Scrolling left moves the content by minus one scene width and so brings in the right
    // neighbour: with a width of 1000, x goes from 0 to -1000.
    const qreal x = _scrollableLayerContainer->x() + (_gui_lastScrollState == GUI::SCROLLSTATE_LEFT ? -w : w);
    QPointer<StageView_Base> self(this);
    TweenOptions options = TweenOptions::eased(QStringLiteral("easeIn"), [self] {
        if (self)
            self->onScrollViewComplete();
    });
    options.clock = &clock();
    Tween::to(_scrollableLayerContainer, scrollTimeMs(), {{"x", x}, {"y", 0}}, options);
}

void StageView_Base::scrollLayers(const std::vector<LayerMove>& moves, const QString& ease)
{
    const QString group = groupId("-scrollViewAnimationGroup");
    const qint32 w = StageInitDAO::scaledDesignResolutionWidth();
    const qint32 step = _gui_lastScrollState == GUI::SCROLLSTATE_LEFT ? -w : w;
    const qint64 duration = scrollTimeMs();
    Clock* wizard = &clock();
    for (const LayerMove& move : moves) {
        QPointer<DisplayObject> target(move.container);
        const qint64 delay = qRound64(move.delay * 1000);
        // Runs when the group is started, not when it is registered, so the target x is taken from
        // where the container stands at that moment. A container deleted in between yields an
        // empty pointer instead of a tween.
        auto start = [target, step, duration, delay, ease, wizard](std::function<void()> onComplete) -> QPointer<Tween> {
            if (!target)
                return {};
            TweenOptions options = TweenOptions::eased(ease, std::move(onComplete));
            // The delay comes on top of the full duration, so layers with different delays arrive
            // one after another: 400 ms with a delay of 0.1 s ends at 500 ms.
            options.delay = delay;
            options.clock = wizard;
            return Tween::to(target, duration, {{"x", target->x() + step}, {"y", 0}}, options);
        };
        StageManager::registerObserveableTween(
            ObservedTweenDAO(group, QStringLiteral("scroll%1").arg(++_scrollTweenCount), start, stageId()));
    }
    QPointer<StageView_Base> self(this);
    StageManager::setObserveableTweenGroupCallback(group, [self] {
        if (self)
            self->onScrollViewComplete();
    });
    StageManager::startTweens(group);
}

void StageView_Base::moveLayersBack(const std::vector<LayerMove>& moves) const
{
    const qint32 w = StageInitDAO::scaledDesignResolutionWidth();
    // The opposite sign to the step in scrollLayers. Call it before finishScroll, because a
    // cleared direction would count as a scroll to the right.
    const qint32 back = _gui_lastScrollState == GUI::SCROLLSTATE_LEFT ? w : -w;
    for (const LayerMove& move : moves)
        move.container->setX(move.container->x() + back);
}

void StageView_Base::onScrollViewComplete()
{
    // The container jumps back to 0 while the centre moves on by one scene. The neighbour must be
    // read before recalcVirtualScenenumbers replaces the numbers it comes from. Completion is not
    // reported here; that is left to finishScroll, so an override can rearrange its layers first.
    _scrollableLayerContainer->setX(0);
    const quint32 centre = _gui_lastScrollState == GUI::SCROLLSTATE_LEFT ? _sceneNrDAO.sceneNr_right() : _sceneNrDAO.sceneNr_left();
    _currentStageInitDAO->sceneNr = centre;
    recalcVirtualScenenumbers();
    _updateDevicePitchChangedObjects = true;
}

void StageView_Base::finishScroll()
{
    // Cleared before the event, so listeners already find the scene at rest.
    _gui_lastScrollState.clear();
    dispatchEvent(StageViewEvent(StageViewEvent::ON_SCROLL_COMPLETE));
}

// --- leaving -----------------------------------------------------------------

void StageView_Base::leave(bool toPreviousStage, double total, const std::vector<LayerMove>& moves,
                           const std::function<void()>& started, const QString& ease)
{
    // Both flags are set before the event, so its listeners can ask for the direction of leaving
    // and find interaction switched off.
    _fadeOutToPreviousStage = toPreviousStage;
    _stageIsInInteractionMode = false;
    dispatchEvent(StageViewEvent(StageViewEvent::ON_FADE_OUT_START));
    if (started)
        started();
    // Each duration is the total minus the delay, so all containers arrive together: with 1.2 s in
    // total and a delay of 0.2 s, a layer starts at 200 ms and moves for 1000 ms. A delay must
    // therefore not exceed the total.
    const qint64 totalMs = qRound64(total * 1000);
    for (const LayerMove& move : moves) {
        TweenOptions options = TweenOptions::eased(ease);
        options.delay = qRound64(move.delay * 1000);
        options.clock = &clock();
        Tween::to(move.container, totalMs - options.delay, {{"y", move.container->y() - Scaler::stageHeight()}}, options);
    }
    // The end hangs on the clock and not on a tween, so it is reported even when the list of moves
    // is empty.
    clock().delayedCall(totalMs, [this] { onFadeOutComplete(); }, this);
}

void StageView_Base::onFadeOutComplete()
{
    dispatchEvent(StageViewEvent(StageViewEvent::ON_FADE_OUT_COMPLETE));
}

// --- close-wizard popup and modal state -----------------------------------------

void StageView_Base::openClosePopup(std::function<void()> callback)
{
    setViewModal(true);
    _closePopupCallback = std::move(callback);
    disposeClosePopup();
    addModalLayerSpr(); // the old popup's disposal took the veil with it
    auto popup = std::make_unique<PopupAlert>(closeText("text", "@strings/wizardGUIExit"), QString(),
                                              closeText("cancel", "@strings/wizardPopupNo"),
                                              closeText("ok", "@strings/wizardPopupYes"));
    _closePopup = _guiContainerSpr->addChild(std::move(popup));
    _closePopup->setPositions(Scaler::stageWidth(), 0, Scaler::getAbs_x(500), 0);
    _popupListeners.listen(*_closePopup, PopupAlertEvent::CANCEL, [this](const Event&) { setViewModal(false); });
    // The callback is taken out of the member before it runs, so a second OK finds it empty and
    // does nothing.
    _popupListeners.listen(*_closePopup, PopupAlertEvent::OK, [this](const Event&) {
        setViewModal(false);
        if (auto callback = std::exchange(_closePopupCallback, {}))
            callback();
    });
    _closePopup->show();
}

void StageView_Base::setViewModal(bool b)
{
    if (StageAI::exists())
        StageAI::getInstance().setGuiModal(b);
    if (b)
        addModalLayerSpr();
    else
        removeModalLayerSpr();
}

void StageView_Base::addModalLayerSpr()
{
    if (!_modalLayerSpr) {
        _modalLayerSpr = new SpriteMobile();
        _modalLayerSpr->setObjectName(MODAL_LAYER_NAME);
        _modalLayerSpr->graphics().beginFill(0x000000);
        _modalLayerSpr->graphics().drawRect(0, 0, Scaler::stageWidth(), Scaler::stageHeight());
        _modalLayerSpr->graphics().endFill();
    }
    // The search goes by object name, so a veil that is already in the container, whoever added
    // it, keeps a second one from darkening the view further.
    for (int i = 0; i < _guiContainerSpr->numChildren(); ++i)
        if (_guiContainerSpr->getChildAt(i)->objectName() == MODAL_LAYER_NAME)
            return;
    // Under the popup, over every other control.
    const int popupIndex = _closePopup ? _guiContainerSpr->getChildIndex(_closePopup) : -1;
    // Inserting at the popup's own index pushes the popup up by one: a popup at 5 moves to 6 with
    // the veil at 5. While openClosePopup runs there is no popup yet, so the veil goes on top and
    // the popup is added after it.
    _guiContainerSpr->addChildAt(_modalLayerSpr, popupIndex >= 0 ? popupIndex : _guiContainerSpr->numChildren());
    _modalLayerSpr->setAlpha(0.5);
    // Lets the veil take the clicks meant for the controls beneath it.
    _modalLayerSpr->setMouseEnabled(true);
}

void StageView_Base::removeModalLayerSpr()
{
    if (!_modalLayerSpr)
        return;
    // Taken off the display at once, because deleteLater leaves the object alive until control
    // returns to the event loop.
    if (DisplayObject* parent = _modalLayerSpr->parentObject())
        parent->removeChild(_modalLayerSpr);
    _modalLayerSpr->deleteLater();
    _modalLayerSpr = nullptr;
}

void StageView_Base::disposeClosePopup()
{
    if (_closePopup) {
        _popupListeners.clear();
        if (DisplayObject* parent = _closePopup->parentObject())
            parent->removeChild(_closePopup);
        _closePopup->dispose();
        _closePopup->deleteLater();
        _closePopup = nullptr;
    }
    // Runs even when there was no popup, so a veil set through setViewModal alone goes too.
    removeModalLayerSpr();
}

// --- tilt ----------------------------------------------------------------------

void StageView_Base::addPitchControlled(int group, DisplayObject* object)
{
    // Groups count from 1. A group of 0 wraps to a huge index and, like 5, makes at() throw.
    _devicePitchControlledObjects.at(std::size_t(group - 1)).emplace_back(object);
}

void StageView_Base::onDevicePitchChanged(double percent)
{
    if (!_updateDevicePitchChangedObjects)
        return;
    for (std::size_t g = 0; g < _devicePitchControlledObjects.size(); ++g) {
        // Measured from the registered x and not the current one, so repeated updates do not add
        // up. At 50 percent, group 1 moves 25 design units to the left and group 4 moves 6; a
        // negative percentage moves them to the right.
        const double shift = Scaler::getScaledValue(PITCH_UNITS[g]) / 100.0 * percent;
        for (const DevicePitchControlledObj& entry : _devicePitchControlledObjects[g])
            if (DisplayObject* object = entry.displayObj())
                object->setX(entry.registeredX() - shift);
    }
}

// --- end -----------------------------------------------------------------------

void StageView_Base::disposeChildren(DisplayObject& container)
{
    while (container.numChildren() > 0) {
        DisplayObject* child = container.getChildAt(container.numChildren() - 1);
        // Tweens are stopped before the child goes, so none keeps moving an object that is waiting
        // for deletion.
        Tween::killTweensOf(wizardClock(), child);
        container.removeChild(child);
        child->deleteLater();
    }
}

void StageView_Base::dispose()
{
    disposeClosePopup();
    for (auto& group : _devicePitchControlledObjects)
        group.clear();
    Tween::killTweensOf(clock(), _scrollableLayerContainer);
    // Created without a parent, so unlike the scroll container it is not deleted along with the
    // scene.
    _layerDEBUG->deleteLater();
    deleteLater();
}

void StageView_Base::removeFromParent(bool dispose)
{
    if (DisplayObject* parent = parentObject())
        parent->removeChild(this);
    // The parameter hides the method of the same name, hence this->. The call is virtual, so a
    // subclass's own dispose runs.
    if (dispose)
        this->dispose();
}
