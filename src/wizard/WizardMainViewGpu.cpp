/*
 * Builds the scene that StageManager plays in and passes its events on to the host view.
 * initStage() must come first: it creates the render target, the relays and the view mask, and
 * startWizard() then turns the wizard state into an ordered list of stage records and hands it to
 * the manager. The modal blur runs beside this through a StageFilter made on first use. dispose()
 * undoes it all, listeners before the objects they listen to.
 */
#include "wizard/WizardMainViewGpu.h"

#include "platform/Stage.h"
#include "shell/ApplicationError.h"
#include "wizard/FontManager.h"
#include "wizard/PolaroidManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardMainViewGpuEvent.h"
#include "wizard/WizardSettings.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageManager/StageFilter.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageManager/StageManagerEvent.h"
#include "wizard/stageManager/StageTransitionDAO.h"

#include <QPainterPath>
#include <algorithm>

WizardMainViewGpu::WizardMainViewGpu() = default;

WizardMainViewGpu::~WizardMainViewGpu() = default;

void WizardMainViewGpu::relay(const QString& from, const QString& to, bool once)
{
    // The handler needs its own id, which exists only after listen() returns, so it is shared
    // through a pointer.
    auto id = std::make_shared<ListenerId>();
    *id = _managerListeners.listen(StageManager::getInstance(), from, [this, to, once, id](const Event&) {
        // A one-time relay is dropped before the event goes out, so a repeat sent while the host
        // reacts is not passed on a second time. The relays for leaving and failing use this;
        // settings, PDF and time travel can occur repeatedly.
        if (once)
            _managerListeners.remove(*id);
        dispatchEvent(WizardMainViewGpuEvent(to));
    });
}

void WizardMainViewGpu::initStage()
{
    _renderTarget = new SpriteMobile();
    addChildAt(_renderTarget, 0);
    _initialised = true;
    relay(StageManagerEvent::EXIT, WizardMainViewGpuEvent::EXIT, true);
    relay(StageManagerEvent::EXIT_ON_WIZARD_FINISHED, WizardMainViewGpuEvent::EXIT_ON_WIZARD_FINISHED, true);
    relay(StageManagerEvent::ON_BTN_SETTINGS, WizardMainViewGpuEvent::ON_BTN_SETTINGS, false);
    relay(StageManagerEvent::PDF_CREATION_CAN_BE_STARTED, WizardMainViewGpuEvent::PDF_CREATION_CAN_BE_STARTED, false);
    relay(StageManagerEvent::ON_START_TIME_TRAVEL, WizardMainViewGpuEvent::ON_START_TIME_TRAVEL, false);
    relay(StageManagerEvent::LOAD_FAILED, WizardMainViewGpuEvent::LOAD_FAILED, true);
    StageManager& manager = StageManager::getInstance();
    // The manager gets the render target before a stage is added to it; startWizard() adds the
    // first one later.
    manager.setRenderTarget(_renderTarget);
    ResourceManager::getInstance().init(manager.contentScaleFactor());
    FontManager::getInstance().init();
    _records.clear();
    // The view mask: nothing of the wizard shows outside the view rectangle.
    prepareGeometryChange();
    // boundingRect() returns this rectangle, and Qt must be told before an item's bounds change,
    // hence the prepareGeometryChange() ahead of it.
    _viewMask = QRectF(Scaler::VIEW_LEFT(), Scaler::VIEW_TOP(), Scaler::VIEW_WIDTH(), Scaler::VIEW_HEIGHT());
    // Qt clips the children to shape(), which is overridden here to be the same rectangle.
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    // Bars are needed only when the view is narrower than the stage. With VIEW_LEFT at 100, each
    // bar is 100 wide, one at x 0 and one starting at VIEW_RIGHT.
    if (Scaler::VIEW_LEFT() > 0 && stage() && stage()->root()) {
        for (auto* bar : {&_leftBar, &_rightBar}) {
            auto* quad = new DisplayObject();
            quad->graphics().beginFill(0x000000);
            quad->graphics().drawRect(0, 0, Scaler::VIEW_LEFT(), Scaler::stageHeight());
            quad->graphics().endFill();
            *bar = quad;
            // Beside the root, outside its mask: on the GPU stage itself.
            stage()->addItem(quad);
        }
        _leftBar->setX(0);
        _rightBar->setX(Scaler::VIEW_RIGHT());
    }
}

QRectF WizardMainViewGpu::boundingRect() const
{
    // Before initStage() the mask is null and the base class's bounds apply.
    return _viewMask.isNull() ? SpriteMobile::boundingRect() : _viewMask;
}

QPainterPath WizardMainViewGpu::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void WizardMainViewGpu::startWizard(const QString& firstStageId)
{
    if (!_initialised)
        throw ApplicationError(QStringLiteral(
            "startWizard() has been called before prepareReInitStage + reInitStage or initStage has been called. be sure to "
            "call one of these function before trying to start the wizard!"));
    // The state comes from WizardMainViewController, which hands it to the provider in its first
    // rebuild.
    const std::shared_ptr<WizardDAO> state = WizardDataProvider::getInstance().getWizardDAO();
    if (!state) {
        // No state before the pension service is set up: nothing to run.
        dispatchEvent(WizardMainViewGpuEvent(WizardMainViewGpuEvent::LOAD_FAILED));
        return;
    }
    using T = StageTransitionDAO;
    // The selection list is shared with the state, not copied, so a change made through the record
    // shows in the state too; a null list becomes a new empty one. The record is returned so that
    // the caller can attach the data objects that only some stages have.
    auto record = [&](const QString& id, quint32 sceneNr, std::shared_ptr<SceneStates> states) {
        auto r = std::make_shared<StageInitDAO>();
        r->stageIdStr = id;
        r->characterIdStr = state->characterIdStr;
        r->stageTransitionColor = T::getTransitionColorByStageId(id);
        r->sceneNr = sceneNr;
        r->selectedSceneStatesArr = states ? std::move(states) : std::make_shared<SceneStates>();
        _records << r;
        return r;
    };
    record(T::ST01_PREINTRO, 0, nullptr);
    // The intro record carries the family as well as the timelapse data, both shared with the
    // state.
    auto intro = record(T::ST01_INTRO, 0, nullptr);
    intro->timelapseDAO = state->st_08_timelapseDAO;
    intro->familyDAO = state->st_02_family_familyDAO;
    record(T::ST03_PET, state->st_03_pet_sceneNr, state->st_03_pet_selectedSceneStatesArr);
    record(T::ST05_VEHICLES, state->st_05_vehicles_sceneNr, state->st_05_vehicles_selectedSceneStatesArr);
    record(T::ST06_HOUSING, state->st_06_housing_sceneNr, state->st_06_housing_selectedSceneStatesArr)->housingDAO =
        state->st_06_housingDAO;
    record(T::ST07_VACATION, state->st_07_vacation_sceneNr, state->st_07_vacation_selectedSceneStatesArr);
    record(T::ST08_TIMELAPSE, 0, nullptr)->timelapseDAO = state->st_08_timelapseDAO;
    // This is an index into the list just built, so the order of the record() calls above matters:
    // inserting a stage shifts the ones after it.
    int first = WizardSettings::START_STAGE_INDEX;
    if (firstStageId != _records.at(first)->stageIdStr) {
        // ST05_VEHICLES, for instance, is the fourth record and gives index 3. An id that is not
        // in the list throws instead of falling back to the default.
        const auto found = std::find_if(_records.cbegin(), _records.cend(),
                                        [&](const auto& r) { return r->stageIdStr == firstStageId; });
        if (found == _records.cend())
            throw ApplicationError(QStringLiteral("startWizard: unknown stage id ") + firstStageId);
        first = int(found - _records.cbegin());
    }
    StageManager::getInstance().addInitialStage(_records, first);
}

void WizardMainViewGpu::setStageModal(bool b)
{
    if (!_stageFilter)
        _stageFilter = std::make_unique<StageFilter>();
    // Drops the listener of a blur that is still running, so a blur-in reversed midway does not
    // report completion and open the calculator.
    _filterListeners.clear();
    if (b) {
        // Listening starts before blurIn(), so a completion that comes at once is heard too.
        _filterListeners.listen(*_stageFilter, StageFilter::ON_BLUR_IN_COMPLETE, [this](const Event&) {
            _filterListeners.clear();
            dispatchEvent(WizardMainViewGpuEvent(WizardMainViewGpuEvent::ON_STAGE_BLUR_IN_COMPLETE));
        });
        _stageFilter->blurIn(this);
        return;
    }
    // The manager is told when the blur-out has ended, not when it is asked for, and is passed
    // over if it no longer exists by then.
    _filterListeners.listen(*_stageFilter, StageFilter::ON_BLUR_OUT_COMPLETE, [](const Event&) {
        if (StageManager::exists())
            StageManager::getInstance().stageModalBlurOutComplete();
    });
    _stageFilter->blurOut();
}

bool WizardMainViewGpu::stageFrozen() const
{
    // False until the first modal call, since no filter exists before it.
    return _stageFilter && _stageFilter->freezesStage();
}

void WizardMainViewGpu::pdfCreationHasFinished(bool success)
{
    StageManager::getInstance().pdfCreationHasFinished(success);
}

void WizardMainViewGpu::onStageActivated()
{
    if (StageManager::exists())
        StageManager::getInstance().onStageActivated();
}

void WizardMainViewGpu::onStageDeactivated()
{
    if (StageManager::exists())
        StageManager::getInstance().onStageDeactivated();
}

void WizardMainViewGpu::dispose()
{
    // The filter works on this scene, so it is shut down before the scene is taken apart, and its
    // listeners go first to keep a late completion from being sent on.
    _filterListeners.clear();
    if (_stageFilter)
        _stageFilter->dispose();
    _stageFilter.reset();
    if (_renderTarget) {
        removeChild(_renderTarget);
        // The relays are cut before the manager is disposed, so events it sends while closing do
        // not reach the host.
        _managerListeners.clear();
        if (StageManager::exists())
            StageManager::getInstance().dispose();
        // Deleted after the manager's disposal, because the manager was given this object to draw
        // into. The QPointer then turns null, so a second dispose() skips this block.
        delete _renderTarget.data();
    }
    _managerListeners.clear();
    // The bars were added to the GPU stage, not to this item, so deleting the root would not
    // remove them. Where none were made the pointers are null and the delete does nothing.
    delete _leftBar.data();
    delete _rightBar.data();
    PolaroidManager::dispose();
    _records.clear();
}
