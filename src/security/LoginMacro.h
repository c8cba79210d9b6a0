#pragma once

#include "security/SessionMacro.h"

// Login: the key from the typed password, the credential files, the user
// record (from the backend when online, else the stored copy), the saved
// progress and the password's age.
class LoginMacro : public SessionMacro
{
protected:
    void prepare() override;
};
