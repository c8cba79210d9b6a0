#pragma once

#include "security/SessionMacro.h"

// The maintenance check before every login. Atomic: the check runs even when
// the download failed. The check itself starts the login, so the response
// comes while the login sequence is already running.
class MaintenanceMacro : public SessionMacro
{
protected:
    void prepare() override;
};
