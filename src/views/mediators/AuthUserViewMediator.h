#pragma once

#include "platform/Mediator.h"

// The mediator of the invite-code screen. Its flow (login name and invite code, the token request and the cancel path) comes with the screen's own
// form; the placeholder screen sends nothing yet.
class AuthUserViewMediator : public Mediator
{
};
