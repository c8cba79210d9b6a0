#pragma once

#include "security/SessionMacro.h"

// Login: the key from the typed password, the credential files, the user
// record (from the backend when online, else the stored copy), the saved
// progress and the password's age. A failed login ends the session: the
// flags, keys, password, record and progress are wiped, so nothing of it
// can be saved over the user's files later.
class LoginMacro : public SessionMacro
{
protected:
    void prepare() final;
    // The step that brings the user's credential texts.
    virtual void addLoadCredentialsStep();
    void beforeResponse(bool success) override;
};
