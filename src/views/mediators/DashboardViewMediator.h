#pragma once

#include "platform/Mediator.h"

class DashboardView;
class NavigationEvent;

// Joins the dashboard to the bus: relays its requests (asking for video 0
// before the player, checking the network before the glossary, dimming the
// screen before a panel), dims it for the menu and the panels, and drives
// the package tiles from the sync notices. The package models are read
// only for the progress totals.
class DashboardViewMediator : public Mediator
{
public:
    void onRegister() override;

private:
    DashboardView& dashboard();
    void onSwitchView(const NavigationEvent& event);
    void onSetupComplete();
    quint64 assetFileCount();
    quint64 videoMegabytes();
};
