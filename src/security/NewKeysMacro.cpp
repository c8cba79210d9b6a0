/*
 * Supplies the single-device steps that a sequence adds through virtual calls, so where each
 * command runs depends on when the sequence calls these methods.
 */
#include "security/NewKeysMacro.h"

#include "security/LocateCredentialFilesCommand.h"
#include "security/SaveCredentialFilesCommand.h"
#include "security/SendPublicKeyCommand.h"

void NewKeysMacro::addSaveCredentialsStep()
{
    addCommand<SaveCredentialFilesCommand>();
}

void NewKeysMacro::addSendKeysStep(std::function<void(bool)> accepted)
{
    addObservedCommand<SendPublicKeyCommand>(std::move(accepted));
}

void NewKeysMacro::addLocateStep()
{
    addCommand<LocateCredentialFilesCommand>();
}
