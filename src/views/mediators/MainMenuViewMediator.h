#pragma once

#include "platform/Mediator.h"

class NavigationEvent;

// Opens and closes the main menu, builds it when the user's data is ready,
// and turns a chosen entry into the switch it asks for (or the download
// dialog of a locked wizard or locked videos) once the menu has slid out.
class MainMenuViewMediator : public Mediator
{
public:
    static constexpr qint64 SWITCH_DELAY_MS = 50;

    void onRegister() override;
    void onRemove() override;

private:
    void onMenuClicked(const NavigationEvent& event);
    void requestTarget(quint32 to, const QString& referral);

    quint64 _pendingSwitch = 0;
};
