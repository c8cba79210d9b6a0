#pragma once

#include "shell/SubsystemRegistration.h"

// The shell's own entries: the boot and post-login sequences, the app's
// container, its controllers and models, the pension service, and its steps
// of both sequences.
SubsystemRegistration shellRegistration();
