#pragma once

#include "platform/Mediator.h"

// The mediator of the login screen. Its flow (login name and password, the maintenance check and the login) comes with the screen's own
// form; the placeholder screen sends nothing yet.
class LoginViewMediator : public Mediator
{
};
