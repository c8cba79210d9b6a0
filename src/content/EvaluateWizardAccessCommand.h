#pragma once

#include "platform/Command.h"

// Tells whether the wizard's asset package is complete: "assetsCheckSuccess"
// or "assetsCheckFailed".
class EvaluateWizardAccessCommand : public Command
{
public:
    void execute() override;
};
