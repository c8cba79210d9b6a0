#pragma once

#include "shell/SubsystemRegistration.h"

// The login, dashboard and menu entries: their screens and mediators, the
// main menu and the header bar.
SubsystemRegistration viewsRegistration();
