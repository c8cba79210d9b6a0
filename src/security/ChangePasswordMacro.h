#pragma once

#include "security/SessionMacro.h"
#include "security/SessionSnapshot.h"

// Password change: the user's files backed up, the login repeated with the
// typed current password, then a new key pair for the new password, its
// public key to the backend, the credential files and the progress saved
// under the new key, and the session ended.
//
// A failure before the new keys are stored puts the session's in-memory
// state back (the fail response then restores the files), so the session
// keeps the key its files belong to. Once the backend has accepted the new
// public key, nothing old is restored: the
// backup is dropped, and the session keeps the new key, so the user is never
// locked out. Removing the backup after a successful change cannot fail the
// change.
class ChangePasswordMacro : public SessionMacro
{
protected:
    void prepare() final;
    virtual void addSteps();
    void beforeResponse(bool success) override;

    // Once the backend holds the new public key there is no way back; a
    // later failure can only add to that, never undo it.
    void newKeysStored(bool stored) { _newKeysStored = _newKeysStored || stored; }
    bool hasStoredNewKeys() const { return _newKeysStored; }

private:
    SessionSnapshot _snapshot;
    bool _newKeysStored = false;
};
