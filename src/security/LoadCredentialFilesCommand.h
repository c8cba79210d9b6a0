#pragma once

#include "security/CredentialCommand.h"

// Reads the user's "public", "private" and "refreshToken" files (and
// "timestamp" when present) into the credentials, from the current file set
// or, when the user has none, from a pending new one. Fails, reading
// nothing, when one of the first three is missing or unreadable.
class LoadCredentialFilesCommand : public CredentialCommand
{
public:
    // Reads one set's files into the credentials; false, reading nothing,
    // when one of the three is missing.
    static bool loadSet(CredentialsModel& model, const CredentialStorage& files, CredentialStorage::Folder folder);

protected:
    void run() override;
};
