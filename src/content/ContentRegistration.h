#pragma once

#include "shell/SubsystemRegistration.h"

// The content sync and video entries: the access tests on the sync events,
// the video screens and models, their boot and post-login steps and the
// video controller.
SubsystemRegistration contentRegistration();
