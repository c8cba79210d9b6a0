#pragma once

#include "security/CredentialCommand.h"
#include "security/CredentialSeal.h"

#include <optional>

// Decrypts the stored progress under the derived key, when there is one. A
// progress that does not decrypt or does not read is set aside and the step
// still succeeds: the login goes on with the record alone. A progress of the
// earlier form is rewritten in the current one.
class DecryptProgressDataCommand : public CredentialCommand
{
protected:
    void run() override;

private:
    void onDecrypted(std::optional<CredentialSeal::Opened> progress);
    bool readable(const QString& progress) const;
    void rewriteInCurrentForm(const QString& progress);
};
