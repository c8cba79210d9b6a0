#pragma once

#include "shell/SubsystemRegistration.h"

// The content sync and video entries: the sync's commands and dialogs,
// the video screens and models, their boot and post-login steps and the
// video controller.
SubsystemRegistration contentRegistration();
