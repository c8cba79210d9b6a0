#pragma once

#include "security/SessionMacro.h"

// Registration, also the end of the forgotten-password road: a new key pair
// for the chosen password, the public key to the backend, the credential
// files saved. A re-registration also removes the old "progress" and
// "userdata", which the new keys cannot read.
class PersistUserMacro : public SessionMacro
{
protected:
    void prepare() override;
    std::unique_ptr<Event> eventAfterResponse(bool success) const override;
};
