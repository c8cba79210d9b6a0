#pragma once

#include "security/NewKeysMacro.h"

// Registration, also the end of the forgotten-password road: a new key pair
// for the chosen password and a new file set made beside the current one
// (a re-registration keeps the saved progress only when the new key opens
// it). The set is complete on disk before its public key goes to the
// backend, and becomes current once the backend has taken it. A failure
// leaves the current files as they were.
class PersistUserMacro : public NewKeysMacro
{
protected:
    void prepare() final;

    void beforeResponse(bool success) override;
    std::unique_ptr<Event> eventAfterResponse(bool success) const override;

private:
    bool _keyTaken = false;
};
