#pragma once

#include "views/mediators/LoginFormMediator.h"

// Ends the registration: the new password into the credentials model and
// the registration sequence. On success the screen controller shows the
// login form; on failure the sequence raises its own alert.
class SetPasswordViewMediator : public LoginFormMediator
{
public:
    void onRegister() override;
};
