#pragma once

#include "security/CredentialCommand.h"

// With the credentials kept on the backend: fetches the user's stored public
// key, encrypted private key, refresh token, one-time password and time stamp
// into the credentials.
class DownloadCredentialFilesCommand : public CredentialCommand
{
protected:
    void run() override;
};
