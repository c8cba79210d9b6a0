#pragma once

#include "platform/AsyncCommand.h"

// Records whether the user who just logged in has a saved report. A look-up
// that fails counts as no report; the step always succeeds, so the set-up
// after login still announces its end.
class PDFEvaluateAccessCommand : public AsyncCommand
{
public:
    void execute() override;
};
