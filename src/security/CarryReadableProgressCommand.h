#pragma once

#include "security/CredentialCommand.h"

// A (re-)registration's new file set keeps the user's saved progress when
// the new key opens it (the same password was chosen again): it is copied
// into the staged set. "userdata", made for the old key pair, and a
// progress the new key cannot open are left out, so they go when the new
// set becomes current. Fails when the progress cannot be copied.
class CarryReadableProgressCommand : public CredentialCommand
{
protected:
    void run() override;
};
