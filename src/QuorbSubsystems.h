#pragma once

#include "shell/SubsystemRegistration.h"

// Every subsystem's registration, in the order of building: the shell, the
// credentials and backend, the content sync, the login and menu screens, the
// web views, the calculator and the wizard.
SubsystemRegistrations quorbSubsystems();
