#pragma once

#include "security/SessionMacro.h"

#include <functional>

// Registration, also the end of the forgotten-password road: a new key pair
// for the chosen password and a new file set made beside the current one
// (a re-registration keeps the saved progress only when the new key opens
// it). The set is complete on disk before its public key goes to the
// backend, and becomes current once the backend has taken it. A failure
// leaves the current files as they were.
class PersistUserMacro : public SessionMacro
{
protected:
    void prepare() final;
    // The steps in which the multi-device twin differs.
    virtual void addSaveCredentialsStep();
    virtual void addSendKeysStep(std::function<void(bool accepted)> accepted);
    virtual void addLocateStep();

    void beforeResponse(bool success) override;
    std::unique_ptr<Event> eventAfterResponse(bool success) const override;

private:
    bool _keyTaken = false;
};
