#pragma once

#include "security/NewKeysMacro.h"
#include "security/SessionSnapshot.h"


// Password change: the user's files backed up, the login repeated with the
// typed current password, then a new key pair for the new password and a
// new file set (credential files and the progress under the new key) made
// beside the current one. The set is complete on disk before the new public
// key goes to the backend and becomes current once the backend has taken
// it; then the session ends and the backup goes.
//
// A failure before the backend took the new key puts the session's
// in-memory state back (the fail response then restores the files), so the
// session keeps the key its files belong to. Once the backend has accepted
// the new public key, nothing old is restored: the backup is dropped, and a
// set that could not be made current stays pending for the next login, so
// the user is never locked out. Removing the backup after a successful
// change cannot fail the change.
class ChangePasswordMacro : public NewKeysMacro
{
protected:
    void prepare() final;
    // The step that brings the user's credential texts.
    virtual void addLoadCredentialsStep();

    void beforeResponse(bool success) override;

private:
    void addSteps();

    SessionSnapshot _snapshot;
    // Once the backend holds the new public key there is no way back; a
    // later failure can only add to that, never undo it.
    bool _newKeysStored = false;
};
