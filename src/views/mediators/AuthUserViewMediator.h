#pragma once

#include "views/mediators/InviteCodeMediator.h"

// The registration of a first start: login name and invite code, the token,
// then the set-password form.
class AuthUserViewMediator : public InviteCodeMediator
{
public:
    AuthUserViewMediator();
    void onRegister() override;
};
