#pragma once

#include "shell/SubsystemRegistration.h"

// The calculator entries: both slide-in panels, the screen of the PDF
// report, their models and the report's post-login access test.
SubsystemRegistration calculatorRegistration();
