#pragma once

#include "platform/Mediator.h"

// Brings the deferred-compensation panel in shortly after the overview is
// shown; once the panel has closed it shows the boxes (turning a phone to
// landscape), starts the chosen video on the player or leads to the dashboard.
class VideoOverviewViewMediator : public Mediator
{
public:
    static constexpr qint64 PANEL_DELAY_MS = 500;

    void onRegister() override;
    void onRemove() override;

private:
    quint64 _pendingPanel = 0;
};
