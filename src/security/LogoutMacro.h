#pragma once

#include "security/SessionMacro.h"

// Logout: the live progress saved under the session's key, then the
// credential and user-data models and the pension service cleared.
class LogoutMacro : public SessionMacro
{
protected:
    void prepare() override;
};
