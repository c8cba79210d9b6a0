#pragma once

#include "platform/Mediator.h"

// One menu row: remembers the page the row opens and asks for its target;
// the logout row asks for the logout instead.
class MainMenuItemMediator : public Mediator
{
public:
    void onRegister() override;

private:
    void onTrigger();
    QString referralOf(const QString& label) const;
};
