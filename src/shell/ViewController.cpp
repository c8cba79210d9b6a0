#include "shell/ViewController.h"

#include "shell/CommandConfig.h"

#include "calculator/OffCanvasLayerView.h"
#include "calculator/conversion/OffCanvasConversionLayerView.h"
#include "calculator/pdf/OpenPDFView.h"
#include "content/VideoOverviewView.h"
#include "content/VideoPlayerView.h"
#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/Stage.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/IOverlay.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "views/AuthUserView.h"
#include "views/ChangePasswordView.h"
#include "views/ConfirmIdentityView.h"
#include "views/DashboardView.h"
#include "views/DisclosureView.h"
#include "views/LoginView.h"
#include "views/SetPasswordView.h"
#include "views/components/HeaderView.h"
#include "views/components/menu/MainMenuView.h"
#include "webview/GenericWebView.h"
#include "webview/LocalWebviewView.h"
#include "wizard/WizardMainView.h"

#include <QGraphicsView>
#include <QWidget>

ViewController::ViewController(Injector& injector) : ViewController(injector, DeviceUtil::isSmartphone()) {}

ViewController::ViewController(Injector& injector, bool smartphone)
    : _injector(injector), _bus(injector.get<EventBus>()), _smartphone(smartphone)
{
}

ViewController::~ViewController() = default;

void ViewController::init()
{
    Debug::info(this, QStringLiteral("ViewController - init."));
    _root = _injector.get<ApplicationContext>().contextView();
    if (!_root || !_root->stage())
        throw std::logic_error("ViewController needs the context's root view on the stage");

    _viewContainer = _root->addChild(std::make_unique<DisplayObject>());
    createViews(*_root, *_root->stage());
    createOverlays(*_root);

    _listeners.listen(_bus, NavigationEvent::SWITCH_VIEW,
                      [this](const Event& e) { onSwitchView(*e.as<NavigationEvent>()); });
    _listeners.listen(_bus, NavigationEvent::GO_BACK, [this](const Event&) { goBack(); });
    _listeners.listen(_bus, ApplicationEvent::BOOT_COMPLETE, [this](const Event&) { onBootComplete(); });
    _listeners.listen(_bus, SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE,
                      [this](const Event&) { showView(NavigationEvent::TARGET_LOGIN); });
    _listeners.listen(_bus, SecurityEvent::LOGOUT_RESPONSE,
                      [this](const Event&) { showView(NavigationEvent::TARGET_LOGIN); });
    Debug::info(this, QStringLiteral("ViewController - done."));
}

// The screens wait outside the display tree as QObject children of the
// screen container, which keeps them alive while they are not shown.
template <class V> V* ViewController::hold(std::unique_ptr<V> view, std::initializer_list<quint32> ids)
{
    V* raw = view.release();
    raw->setParent(_viewContainer);
    for (quint32 id : ids)
        _views.insert(id, raw);
    return raw;
}

void ViewController::createViews(DisplayObject& root, Stage& stage)
{
    using N = NavigationEvent;
    const QSizeF stageSize = stage.stageSize();
    const qreal shortSide = std::min(stageSize.width(), stageSize.height());
    const qreal longSide = std::max(stageSize.width(), stageSize.height());
    if (_smartphone)
        hold(std::make_unique<DashboardView>(shortSide, longSide, true), {N::TARGET_DASHBOARD});
    else
        hold(std::make_unique<DashboardView>(stageSize.width(), stageSize.height(), false), {N::TARGET_DASHBOARD});

    auto* webView = hold(std::make_unique<GenericWebView>(),
                         {N::TARGET_WEBVIEW_WIKI, N::TARGET_WEBVIEW_KONTAKT, N::TARGET_WEBVIEW_LEGAL});
    webView->setupDiskView(&stage, stageSize);
    hold(std::make_unique<VideoPlayerView>(false), {N::TARGET_PLAYER});
    hold(std::make_unique<VideoOverviewView>(), {N::TARGET_VIDEO_OVERVIEW});
    hold(std::make_unique<DisclosureView>(), {N::TARGET_DISCLOSURE_VIEW});
    hold(std::make_unique<OpenPDFView>(), {N::TARGET_OPEN_PDF});

    _mainMenu = root.addChild(std::make_unique<MainMenuView>(_smartphone));
    _mainMenu->setY(0);
    _headerBar = root.addChild(std::make_unique<HeaderView>(_smartphone));

    hold(std::make_unique<LoginView>(DeviceUtil::isSmartphone(), CommandConfig::isMultiDevice), {N::TARGET_LOGIN});
    auto* localWebView = hold(std::make_unique<LocalWebviewView>(), {N::TARGET_LOCAL_WEBVIEW});
    localWebView->setupDiskView(&stage, stageSize);
    hold(std::make_unique<WizardMainView>(), {N::TARGET_WIZARD});
    hold(std::make_unique<AuthUserView>(DeviceUtil::isSmartphone(), CommandConfig::isMultiDevice),
         {N::TARGET_AUTH_USER});
    hold(std::make_unique<SetPasswordView>(), {N::TARGET_SET_PASSWORD});
    hold(std::make_unique<ChangePasswordView>(), {N::TARGET_CHANGE_PASSWORD});
    hold(std::make_unique<ConfirmIdentityView>(), {N::TARGET_CONFIRM_IDENTITY});
}

void ViewController::createOverlays(DisplayObject& root)
{
    auto container = std::make_unique<DisplayObject>();
    _overlayContainer = container.get();
    auto addPanel = [this](std::unique_ptr<DisplayObject> panel, quint32 id) {
        panel->setVisible(false);
        _views.insert(id, _overlayContainer->addChild(std::move(panel)));
    };
    addPanel(std::make_unique<OffCanvasLayerView>(), NavigationEvent::TARGET_CALCULATOR_OVERLAY);
    addPanel(std::make_unique<OffCanvasConversionLayerView>(), NavigationEvent::TARGET_CONVERSION_CALCULATOR_OVERLAY);
    root.addChild(std::move(container));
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
    if (!_views.contains(id)) {
        Debug::warning(this, QStringLiteral("No screen for target 0x%1; switch ignored.").arg(id, 0, 16));
        return;
    }
    const bool wantsLandscape = id == NavigationEvent::TARGET_PLAYER || id == NavigationEvent::TARGET_WIZARD;
    if (_smartphone) {
        turnStage(wantsLandscape);
        if (wantsLandscape)
            safeRotateStage(0);
    } else if (id == NavigationEvent::TARGET_WIZARD) {
        Clock::instance().delayedCall(WIZARD_ROTATED_DELAY_MS, [this] { sendStageRotated(); }, &_timerContext);
    }
    callViewChange(id, saveHistory);
}

void ViewController::callViewChange(quint32 id, bool saveHistory)
{
    if (_currentView >= 0)
        _viewContainer->removeChild(_views.value(quint32(_currentView)));
    if (saveHistory)
        _viewStack.push_back(_currentView);
    _viewContainer->addChild(_views.value(id));
    _currentView = qint32(id);
}

void ViewController::showOverlay(quint32 id)
{
    DisplayObject* panel = _views.value(id);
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
}

Stage& ViewController::stage() const
{
    return *_root->stage();
}

// A desktop "device" turns by trading the window's width and height. Without
// a window (offscreen, tests) the stage itself is turned.
void ViewController::turnStage(bool landscape)
{
    Stage& s = stage();
    const QSizeF size = s.stageSize();
    const bool standsLandscape = size.width() >= size.height();
    if (standsLandscape == landscape || size.width() == size.height())
        return;
    const QSizeF turned = size.transposed();
    const QList<QGraphicsView*> views = s.views();
    if (views.isEmpty()) {
        s.setStageSize(turned);
        return;
    }
    for (QGraphicsView* view : views) {
        QWidget* window = view->window();
        const QSize delta = turned.toSize() - view->viewport()->size();
        window->resize(window->size() + delta);
    }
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
