#include "shell/ViewController.h"

#include "platform/AfterFramePaint.h"
#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/IOverlay.h"
#include "shell/NavigationEvent.h"
#include "shell/ScreenTable.h"
#include "shell/SecurityEvent.h"

ViewController::ViewController(Injector& injector) : ViewController(injector, DeviceUtil::isSmartphone()) {}

ViewController::ViewController(Injector& injector, bool smartphone)
    : _injector(injector), _bus(injector.get<EventBus>()), _smartphone(smartphone)
{
}

ViewController::~ViewController() = default;

void ViewController::init()
{
    Debug::info(this, QStringLiteral("ViewController - init."));
    const ApplicationContext& context = _injector.get<ApplicationContext>();
    _root = context.contextView();
    if (!_root || !_root->stage())
        throw std::logic_error("ViewController needs the context's root view on the stage");

    _viewContainer = _root->addChild(std::make_unique<DisplayObject>());
    indexScreens(context.screenTable());
    _overlayContainer = _root->addChild(std::make_unique<DisplayObject>());

    _listeners.listen(_bus, NavigationEvent::SWITCH_VIEW,
                      [this](const Event& e) { onSwitchView(*e.as<NavigationEvent>()); });
    _listeners.listen(_bus, NavigationEvent::GO_BACK, [this](const Event&) { goBack(); });
    _listeners.listen(_bus, NavigationEvent::CALC_OVER_WIZARD, [this](const Event&) { showTurnedForThePanel(true); });
    _listeners.listen(_bus, NavigationEvent::WIZARD_OFFCANVAS_CLOSED,
                      [this](const Event&) { showTurnedForThePanel(false); });
    _listeners.listen(_bus, ApplicationEvent::BOOT_COMPLETE, [this](const Event&) { onBootComplete(); });
    _listeners.listen(_bus, SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE,
                      [this](const Event&) { showView(NavigationEvent::TARGET_LOGIN); });
    _listeners.listen(_bus, SecurityEvent::LOGOUT_RESPONSE,
                      [this](const Event&) { showView(NavigationEvent::TARGET_LOGIN); });
    Debug::info(this, QStringLiteral("ViewController - done."));
}

void ViewController::indexScreens(const ScreenTable& table)
{
    _screenTable = &table;
    _madeScreens.assign(table.screens().size(), nullptr);
    for (size_t i = 0; i < table.screens().size(); ++i) {
        for (quint32 id : table.screens()[i].targetIds)
            _screenEntries.insert(id, i);
    }
}

// A screen waits outside the display tree as a QObject child of the screen
// container, which keeps it alive while it is not shown.
DisplayObject* ViewController::viewOf(quint32 targetId)
{
    const auto entry = _screenEntries.constFind(targetId);
    if (entry == _screenEntries.constEnd()) {
        createOverlays();
        return _panels.value(targetId);
    }
    DisplayObject*& view = _madeScreens[*entry];
    if (!view) {
        view = _screenTable->screens()[*entry].create(ScreenSetup{stage(), _smartphone}).release();
        view->setParent(_viewContainer);
    }
    return view;
}

// The bars stand on the root between the screen container and the panels.
// Made once; a bar made after the first switch takes the current screen
// from currentView() as it registers.
void ViewController::createBars()
{
    if (_barsMade || !_overlayContainer)
        return;
    _barsMade = true;
    const ScreenSetup setup{stage(), _smartphone};
    for (const ScreenTable::Factory& create : _screenTable->bars())
        _root->addChildAt(create(setup).release(), _root->getChildIndex(_overlayContainer));
}

// The panels lie in a container above the screens and the bars. Made once,
// on the first call; the boot's call waits for the first screen's frame.
void ViewController::createOverlays()
{
    if (_overlaysMade || !_overlayContainer)
        return;
    _overlaysMade = true;
    const ScreenSetup setup{stage(), _smartphone};
    for (const ScreenTable::Panel& entry : _screenTable->panels()) {
        std::unique_ptr<DisplayObject> panel = entry.create(setup);
        panel->setVisible(false);
        _panels.insert(entry.targetId, _overlayContainer->addChild(std::move(panel)));
    }
}

void ViewController::onSwitchView(const NavigationEvent& event)
{
    if (!event.referral().isNull())
        _referral = event.referral();
    const int prefix = NavigationEvent::prefixOf(event.to());
    if (prefix == NavigationEvent::PREFIX_VIEW)
        showView(event.to(), event.saveHistory());
    else if (prefix == NavigationEvent::PREFIX_OVERLAY)
        showOverlay(event.to());
}

void ViewController::showView(quint32 id, bool saveHistory)
{
    if (!_screenEntries.contains(id) && !_panels.contains(id)) {
        Debug::warning(this, QStringLiteral("No screen for target 0x%1; switch ignored.").arg(id, 0, 16));
        return;
    }
    const bool wantsLandscape = id == NavigationEvent::TARGET_PLAYER || id == NavigationEvent::TARGET_WIZARD;
    showTurnedForThePanel(false);
    if (_smartphone) {
        turnStage(wantsLandscape);
        if (wantsLandscape)
            safeRotateStage(0);
    } else if (id == NavigationEvent::TARGET_WIZARD) {
        Clock::instance().delayedCall(WIZARD_ROTATED_DELAY_MS, [this] { sendStageRotated(); }, &_timerContext);
    }
    callViewChange(id, saveHistory);
    // A switch away from the first screen before its frame came needs the
    // bars now; made after the switch, they take the screen it shows.
    if (_afterFirstScreen)
        _afterFirstScreen->runNow();
}

void ViewController::callViewChange(quint32 id, bool saveHistory)
{
    if (_currentView >= 0)
        _viewContainer->removeChild(viewOf(quint32(_currentView)));
    if (saveHistory)
        _viewStack.push_back(_currentView);
    _viewContainer->addChild(viewOf(id));
    _currentView = qint32(id);
}

void ViewController::showOverlay(quint32 id)
{
    createOverlays();
    DisplayObject* panel = _panels.value(id);
    auto* overlay = dynamic_cast<IOverlay*>(panel);
    if (!overlay)
        return;
    panel->setPos(stage().stageWidth(), 0);
    panel->setVisible(true);
    overlay->show([] {});
}

void ViewController::goBack()
{
    if (_viewStack.empty())
        return;
    const qint32 previous = _viewStack.back();
    _viewStack.pop_back();
    _bus.dispatchEvent(NavigationEvent::switchTo(quint32(previous), QString(), false));
}

void ViewController::onBootComplete()
{
    Debug::info(this, QStringLiteral("Application Launched successfully."));
    if (dynamic_cast<ApplicationPreloaderView*>(_root->getChildAt(0))) {
        Debug::info(this, QStringLiteral("removing preloader"));
        _root->removeChild(_root->getChildAt(0));
    }
    const bool registered = _injector.get<CredentialsModel>().initialized();
    showView(registered ? NavigationEvent::TARGET_LOGIN : NavigationEvent::TARGET_AUTH_USER);
    // The first screen shows no bar (the header is hidden on the login and
    // invite screens, the menu lies off the stage) and opens no panel: bars
    // and panels, much to build, wait until that screen has been drawn.
    if (!_afterFirstScreen)
        _afterFirstScreen = std::make_unique<AfterFramePaint>(stage(), [this] {
            createBars();
            createOverlays();
        });
}

void ViewController::turnLandscape()
{
    if (_smartphone)
        turnStage(true);
}

Stage& ViewController::stage() const
{
    return *_root->stage();
}

// The stage itself turns; the windows showing it follow as a device held in
// the hand would.
void ViewController::turnStage(bool landscape)
{
    Stage& s = stage();
    const QSizeF size = s.stageSize();
    const bool standsLandscape = size.width() >= size.height();
    if (standsLandscape == landscape || size.width() == size.height())
        return;
    s.setStageSize(size.transposed());
}

// A phone shows the calculator over the wizard turned against the landscape
// stage, for the user to hold the phone upright: the stage is shown turned
// with it until the panel closes or another screen comes.
void ViewController::showTurnedForThePanel(bool turned)
{
    const Stage& s = stage();
    StageView::showTurned(s, turned && _smartphone && s.stageWidth() > s.stageHeight());
}

void ViewController::safeRotateStage(int recheck)
{
    const QSizeF size = stage().stageSize();
    Debug::info(this, QStringLiteral("safeRotateStage"));
    Debug::info(this, QStringLiteral("w:%1").arg(size.width()));
    Debug::info(this, QStringLiteral("h:%1").arg(size.height()));
    if (size.width() < size.height()) {
        if (recheck >= ROTATION_MAX_RECHECKS) {
            Debug::warning(this, QStringLiteral("--- the stage did not turn landscape; giving up"));
            return;
        }
        Debug::info(this, QStringLiteral("--- not ready check again"));
        Clock::instance().delayedCall(ROTATION_CHECK_MS, [this, recheck] { safeRotateStage(recheck + 1); },
                                      &_timerContext);
        return;
    }
    Debug::info(this, QStringLiteral("--- ready starting wizard with %1 %2").arg(size.width()).arg(size.height()));
    Clock::instance().delayedCall(WIZARD_ROTATED_DELAY_MS, [this] { sendStageRotated(); }, &_timerContext);
}

void ViewController::sendStageRotated()
{
    _bus.dispatchEvent(NavigationEvent(NavigationEvent::STAGE_ROTATED_LANDSCAPE_WIZARD, true, false));
}
