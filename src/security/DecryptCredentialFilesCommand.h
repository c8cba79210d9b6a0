#pragma once

#include "security/CredentialCommand.h"

// Decrypts the private key, refresh token and (when present) time stamp in
// place under the derived key and checks the public key's authentication.
// When the texts do not open, as under the key of a wrong password, and a
// pending new file set of the user exists, that set is tried. A set whose
// password is proven right (the public key's check or the private key
// opens) but whose other files do not open is damaged: the step reports the
// stored data as unreadable. Files of the earlier form are rewritten in the
// current one. On failure the plain texts are wiped.
class DecryptCredentialFilesCommand : public CredentialCommand
{
protected:
    void run() override;

private:
    enum class Outcome { Opened, WrongKey, Damaged };
    Outcome openLoadedSet();
    void rewriteInCurrentForm();
};
