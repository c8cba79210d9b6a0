#pragma once

#include "platform/Mediator.h"

// The mediator of the set-password screen. Its flow (the new password and the registration request) comes with the screen's own
// form; the placeholder screen sends nothing yet.
class SetPasswordViewMediator : public Mediator
{
};
