#pragma once

#include "platform/Mediator.h"

// The mediator of the disclosure screen. Its flow (following the main menu) comes with the screen's own
// form; the placeholder screen sends nothing yet.
class DisclosureViewMediator : public Mediator
{
};
