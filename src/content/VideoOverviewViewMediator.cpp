#include "content/VideoOverviewViewMediator.h"

#include "platform/Clock.h"
#include "shell/NavigationEvent.h"

void VideoOverviewViewMediator::onRegister()
{
    _pendingPanel = Clock::instance().delayedCall(PANEL_DELAY_MS, [this] {
        _pendingPanel = 0;
        dispatch(NavigationEvent::switchTo(NavigationEvent::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    });
}

void VideoOverviewViewMediator::onRemove()
{
    Clock::instance().cancel(_pendingPanel);
}
