#pragma once

#include "shell/SubsystemRegistration.h"

// The web-view entries: the remote and the local web view.
SubsystemRegistration webviewRegistration();
