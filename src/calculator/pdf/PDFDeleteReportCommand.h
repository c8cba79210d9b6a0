#pragma once

#include "platform/Command.h"

// When the backend no longer knows the user, the user's report goes with the
// user's other files. (A password change keeps it: it is not encrypted.)
class PDFDeleteReportCommand : public Command
{
public:
    void execute() override;
};
