/*
 * Queues the registration steps and tidies up if they fail. prepare() fixes the order: keys and
 * time stamp first, then the new file set is begun, filled and completed, then the keys are sent,
 * and only then is the set committed. The send step's answer is kept in _keyTaken, which
 * beforeResponse passes on when the sequence has failed.
 */
#include "security/PersistUserMacro.h"

#include "security/BeginCredentialFilesChangeCommand.h"
#include "security/CarryReadableProgressCommand.h"
#include "security/ClearCredentialModelCommand.h"
#include "security/CommitCredentialFilesChangeCommand.h"
#include "security/CompleteCredentialFilesChangeCommand.h"
#include "security/CredentialFileSet.h"
#include "security/CredentialStorage.h"
#include "security/DeriveKeyCommand.h"
#include "security/EncryptCredentialFilesCommand.h"
#include "security/GeneratePublicPrivateKeyCommand.h"
#include "security/GetTimeStampCommand.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"

void PersistUserMacro::prepare()
{
    setAtomic(false);
    addCommand<DeriveKeyCommand>();
    addCommand<GeneratePublicPrivateKeyCommand>();
    addCommand<GetTimeStampCommand>();
    addCommand<BeginCredentialFilesChangeCommand>();
    addCommand<EncryptCredentialFilesCommand>();
    addSaveCredentialsStep();
    addCommand<CarryReadableProgressCommand>();
    addCommand<CompleteCredentialFilesChangeCommand>();
    // Once true it stays true. If the backend accepts the key and a later step such as the commit
    // fails, abandon() hears true; a failure before any acceptance gives false.
    addSendKeysStep([this](bool accepted) { _keyTaken = _keyTaken || accepted; });
    addCommand<CommitCredentialFilesChangeCommand>();
    addCommand<ClearCredentialModelCommand>();
    addLocateStep();
    respondWith(SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE, SecurityEvent::PERSIST_USER_FAIL_RESPONSE);
}

void PersistUserMacro::beforeResponse(bool success)
{
    if (!success)
        inject<CredentialStorage>().fileSet().abandon(_keyTaken);
}

std::unique_ptr<Event> PersistUserMacro::eventAfterResponse(bool success) const
{
    // Success needs no further event; a failure also raises an alert.
    if (success)
        return nullptr;
    return std::make_unique<ApplicationMessageEvent>(
        ApplicationMessageEvent::SHOW_ALERT,
        WhiteLabelContext::instance().getString(QStringLiteral("@strings/loginNetworkDialogHintText")));
}
