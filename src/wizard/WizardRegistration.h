#pragma once

#include "shell/SubsystemRegistration.h"

// The wizard entries: its host view, its controller, and the pension
// service handed to its data bridge at every login.
SubsystemRegistration wizardRegistration();
