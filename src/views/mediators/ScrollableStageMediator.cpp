/*
 * Starts the carousel's automatic advance at registration if the configuration allows it.
 */
#include "views/mediators/ScrollableStageMediator.h"

#include "shell/DashboardModel.h"
#include "shell/NavigationEvent.h"
#include "views/components/dashboard/ScrollableStage.h"

void ScrollableStageMediator::onRegister()
{
    const auto& model = inject<DashboardModel>();
    // When it is switched off, the carousel is left untouched and no listener is added.
    if (!model.automaticSlideScrollingEnabled)
        return;
    auto& carousel = view<ScrollableStage>();
    carousel.setupAutomaticScrolling(model.automaticSlideScrollingTimeInMs);
    carousel.enableAutomaticScrolling();
    // Nothing here turns it on again afterwards.
    addContextListener(NavigationEvent::SWITCH_VIEW, [&carousel](const Event&) { carousel.disableAutomaticScrolling(); });
}
