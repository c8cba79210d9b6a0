#pragma once

#include "security/SessionMacro.h"

#include <functional>

// A session sequence that makes a new key pair and a new file set for it
// (the registration and the password change): the steps in which the
// multi-device configuration differs, with their single-device form.
class NewKeysMacro : public SessionMacro
{
protected:
    // Saves the encrypted credential texts into the new file set.
    virtual void addSaveCredentialsStep();
    // Hands the new keys to the backend; `accepted` hears its answer.
    virtual void addSendKeysStep(std::function<void(bool accepted)> accepted);
    // Looks for registered users again.
    virtual void addLocateStep();
};
