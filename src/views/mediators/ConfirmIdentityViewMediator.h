#pragma once

#include "platform/Mediator.h"

// The mediator of the forgotten-password screen. Its flow (login name and code, the token request and the cancel path) comes with the screen's own
// form; the placeholder screen sends nothing yet.
class ConfirmIdentityViewMediator : public Mediator
{
};
