#pragma once

#include "platform/Mediator.h"

// The mediator of the change-password screen. Its flow (the old and the new password and the change request) comes with the screen's own
// form; the placeholder screen sends nothing yet.
class ChangePasswordViewMediator : public Mediator
{
};
