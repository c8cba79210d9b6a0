#include "views/mediators/ScrollableStageMediator.h"

#include "shell/DashboardModel.h"
#include "views/components/dashboard/ScrollableStage.h"

void ScrollableStageMediator::onRegister()
{
    const auto& model = inject<DashboardModel>();
    if (model.automaticSlideScrollingEnabled)
        view<ScrollableStage>().setAutomaticScrolling(model.automaticSlideScrollingTimeInMs);
}
