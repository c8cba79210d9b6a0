/*
 * Moves the menu on bus events and delays a chosen entry until the menu is out of the way. A
 * choice runs through onChoice, slideOut, afterSlideOut and a delayed call: _pending is created at
 * the choice, may be replaced or redirected when the slide has ended, and is sent after the delay.
 * Package locks and the network are therefore judged after the slide, not at the click. onLayout
 * measures _width, which the slides use for their positions.
 */
#include "views/mediators/MainMenuViewMediator.h"

#include "content/AssetSyncEvent.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationEvent.h"
#include "shell/DialogUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/NetworkManager.h"
#include "shell/SecurityEvent.h"
#include "shell/ViewController.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/menu/MainMenuView.h"
#include "views/components/menu/MainMenuViewEvent.h"

using N = NavigationEvent;

void MainMenuViewMediator::onRegister()
{
    // Either outcome of the setup builds the menu.
    for (const QString& type :
         {ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE})
        addContextListener(type, [this](const Event&) { menu().init(inject<APIDataModel>()); });
    addContextListener(N::SHOW_MAIN_MENU, [this](const Event&) { slideIn(); });
    // _hidden becomes true when the slide has ended, so a layout pass in the middle of it does not
    // make the menu jump.
    addContextListener(N::HIDE_MAIN_MENU, [this](const Event&) { slideOut([this] { _hidden = true; }); });
    addContextListener(N::MENU_ITEM_CLICKED, [this](const Event& e) { onChoice(*e.as<N>()); });
    addContextListener(N::MENU_COL_CLICKED, [this](const Event& e) { menu().showColumn(e.as<N>()->colTo()); });
    addContextListener(N::MENU_COL_BACK_CLICKED, [this](const Event&) { menu().backColumn(); });
    addContextListener(N::SWITCH_VIEW, [this](const Event& e) { onSwitchView(e.as<N>()->to()); });
    // A menu made after the first switch takes the screen shown.
    if (const qint32 current = inject<ViewController>().currentView(); current >= 0)
        onSwitchView(quint32(current));
    // Puts the selection back on the entry of the screen that is still shown.
    auto reselect = [this](const Event&) {
        menu().setSingleEntityActive(quint32(inject<ViewController>().currentView()));
    };
    addContextListener(N::OFFCANVAS_CLOSED, reselect);
    addContextListener(N::DASHBOARD_BLUROVERLAY_CLICKED, reselect);
    addContextListener(SecurityEvent::LOGOUT_RESPONSE, [this](const Event&) { dispatch(N(N::HIDE_MAIN_MENU)); });
    // The lock is passed to the menu for display and kept here for afterSlideOut, which reads it
    // at the end of a slide.
    auto lockWizard = [this](bool locked) {
        _wizardLocked = locked;
        menu().setWizardLocked(locked);
    };
    auto lockVideos = [this](bool locked) {
        _videosLocked = locked;
        menu().setVideosLocked(locked);
    };
    addContextListener(AssetSyncEvent::ASSETS_CHECK_FAILED, [lockWizard](const Event&) { lockWizard(true); });
    addContextListener(AssetSyncEvent::ASSETS_CHECK_SUCCESS, [lockWizard](const Event&) { lockWizard(false); });
    addContextListener(AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED, [lockVideos](const Event&) { lockVideos(true); });
    addContextListener(AssetSyncEvent::VIDEO_SYNC_CHECK_SUCCESS,
                       [lockVideos](const Event&) { lockVideos(false); });
    addViewListener(MainMenuView::RESIZE, [this](const Event&) { onLayout(); });
    // Without this first pass _width would stay 0 until the view reports a resize, and the slides
    // would have no distance to cover.
    onLayout();
}

void MainMenuViewMediator::onRemove()
{
    // The slide's end callback and the delayed call both use this mediator, so neither may be left
    // running once it is removed.
    Tween::killTweensOf(&viewComponent());
    Clock::instance().cancel(_pendingCall);
}

MainMenuView& MainMenuViewMediator::menu()
{
    return view<MainMenuView>();
}

qreal MainMenuViewMediator::stageWidth()
{
    return viewComponent().stage() ? viewComponent().stage()->stageWidth() : 0;
}

void MainMenuViewMediator::slideIn()
{
    _hidden = false;
    Tween::killTweensOf(&menu());
    // With a stage of 1000 and a menu of 250, a right-hand menu opens at 750 and closes at 1000; a
    // left-hand one opens at 0 and closes at -250.
    const qreal x = menu().alignedLeft() ? 0.0 : stageWidth() - _width;
    Tween::to(&menu(), MainMenuView::slideMs(), {{QStringLiteral("x"), x}}, {.ease = MainMenuView::SLIDE_EASE});
}

void MainMenuViewMediator::slideOut(std::function<void()> onEnd)
{
    Tween::killTweensOf(&menu());
    const qreal x = menu().alignedLeft() ? -_width : stageWidth();
    Tween::to(&menu(), MainMenuView::slideMs(), {{QStringLiteral("x"), x}},
              {.ease = MainMenuView::SLIDE_EASE, .onComplete = std::move(onEnd)});
}

void MainMenuViewMediator::onLayout()
{
    _width = menu().menuWidth();
    // An open menu keeps its x, so a layout change does not push it off the stage.
    if (_hidden)
        menu().setX(menu().alignedLeft() || menu().smartphone() ? -_width : stageWidth());
    // Sent on each pass, hidden or not; HeaderViewMediator takes this width as its transition
    // distance.
    dispatch(MainMenuViewEvent(MainMenuViewEvent::RESIZE, _width));
}

void MainMenuViewMediator::onChoice(const NavigationEvent& event)
{
    _pendingTarget = event.to();
    _pendingReferral = event.referral();
    // A further choice before the request is sent overwrites this one, so the two do not both go
    // out.
    _pending = std::make_unique<N>(N::switchTo(_pendingTarget, _pendingReferral));
    menu().unselectMenuItems(_pendingTarget);
    slideOut([this] { afterSlideOut(); });
}

void MainMenuViewMediator::afterSlideOut()
{
    // The delayed call empties _pending when it sends the request, which leaves nothing to
    // prepare.
    if (!_pending)
        return;
    const quint32 to = _pendingTarget;
    if (to == N::TARGET_PLAYER) {
        // The video lock is tested first: with both packages locked, the video dialog is the one
        // requested. In either case the dialog event takes the place of the screen switch, and the
        // menu marks the dashboard entry.
        if (_videosLocked) {
            _pending = std::make_unique<N>(N::SHOW_VIDEO_SYNC_DIALOG);
            menu().unselectMenuItems(N::TARGET_DASHBOARD);
        } else if (_pendingReferral == N::REF_PERSONAL_CONSULTATION && _wizardLocked) {
            _pending = std::make_unique<N>(N::SHOW_WAIT_FOR_ASSET_SYNC_DIALOG);
            menu().unselectMenuItems(N::TARGET_DASHBOARD);
        }
    }
    if (to == N::TARGET_WEBVIEW_WIKI || to == N::TARGET_WEBVIEW_KONTAKT || to == N::TARGET_WEBVIEW_LEGAL) {
        NetworkManager& network = NetworkManager::getInstance();
        // One kind of connection is enough; the alert appears only when both are absent.
        if (!network.hasMobile() && !network.hasWifi()) {
            const WhiteLabelContext& texts = WhiteLabelContext::instance();
            DialogUtil::showAlert(texts.getString(QStringLiteral("@strings/dialogHintTitle")),
                                  texts.getString(QStringLiteral("@strings/networkDialogHintText")));
            // The request is redirected rather than dropped, so the dashboard follows after the
            // usual delay.
            _pending->setTo(N::TARGET_DASHBOARD);
            menu().backColumn();
        }
    }
    Clock::instance().cancel(_pendingCall);
    _pendingCall = Clock::instance().delayedCall(MainMenuView::SWITCH_VIEW_DELAY_IN_MS, [this] {
        // Both members are cleared before the dispatch, so a listener that triggers a new choice
        // during it finds a clean state and its request is not lost.
        _pendingCall = 0;
        if (std::unique_ptr<N> request = std::move(_pending))
            dispatch(*request);
    });
}

void MainMenuViewMediator::onSwitchView(quint32 to)
{
    // There are three outcomes: the player and the wizard hide the menu, the wiki and contact
    // pages leave its visibility as it was, and other targets, the legal page among them, show it.
    if (to == N::TARGET_PLAYER || to == N::TARGET_WIZARD)
        menu().setVisible(false);
    else if (to != N::TARGET_WEBVIEW_WIKI && to != N::TARGET_WEBVIEW_KONTAKT)
        menu().setVisible(true);
}
