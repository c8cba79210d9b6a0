/*
 * Hides the overview's boxes on entry, asks for the calculator overlay half a second later and
 * shows the boxes once the off-canvas panel reports closed; clicks on the view become navigation
 * requests.
 */
#include "content/VideoOverviewViewMediator.h"

#include "content/VideoOverviewView.h"
#include "content/VideoOverviewViewEvent.h"
#include "platform/Clock.h"
#include "shell/NavigationEvent.h"
#include "shell/VideoClipEvent.h"
#include "shell/ViewController.h"

void VideoOverviewViewMediator::onRegister()
{
    using N = NavigationEvent;
    auto& view = this->view<VideoOverviewView>();
    view.setButtonsVisible(false);
    addContextListener(N::OFFCANVAS_CLOSED, [this, &view](const Event&) {
        view.setButtonsVisible(true);
        inject<ViewController>().turnLandscape();
    });
    addViewListener(VideoOverviewViewEvent::BUTTON_CLICK, [this](const Event& e) {
        dispatch(VideoClipEvent(VideoClipEvent::PLAY, e.as<VideoOverviewViewEvent>()->videoId()));
        dispatch(N::switchTo(N::TARGET_PLAYER));
    });
    addViewListener(VideoOverviewViewEvent::CLOSE_CLICK,
                    [this](const Event&) { dispatch(N::switchTo(N::TARGET_DASHBOARD)); });
    _pendingPanel = Clock::instance().delayedCall(PANEL_DELAY_MS, [this] {
        // The id is zeroed before the dispatch, so an onRemove() caused by it cancels 0 and not a
        // call that has already run.
        _pendingPanel = 0;
        dispatch(N::switchTo(N::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    });
}

void VideoOverviewViewMediator::onRemove()
{
    Clock::instance().cancel(_pendingPanel);
}
