#pragma once

#include "platform/Macro.h"

// The backend no longer knows the user: the user's files are deleted and the
// user is told. Sends no response.
class ClearUserMacro : public Macro
{
protected:
    void prepare() override;
};
