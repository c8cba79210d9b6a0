#pragma once

#include "views/mediators/InviteCodeMediator.h"

// The forgotten password: login name and invite code prove the user, the
// token, then the set-password form. The invite code is not kept.
class ConfirmIdentityViewMediator : public InviteCodeMediator
{
public:
    ConfirmIdentityViewMediator();
    void onRegister() override;
};
